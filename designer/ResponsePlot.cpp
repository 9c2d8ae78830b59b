// SPDX-License-Identifier: MIT
#include "ResponsePlot.h"

#include "Quantities.h"
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr COLORREF kGround = RGB(255, 255, 255);
constexpr COLORREF kAxes = RGB(0, 0, 0);
constexpr COLORREF kGrid = RGB(208, 208, 208);
constexpr COLORREF kThrough = RGB(0, 0, 192);
constexpr COLORREF kInput = RGB(192, 0, 0);
constexpr COLORREF kOutput = RGB(0, 128, 0);
constexpr COLORREF kExact = RGB(128, 128, 128);
constexpr COLORREF kBand = RGB(255, 176, 0);
constexpr COLORREF kMarker = RGB(128, 0, 128);
// A pinned set's curves, paler than the chosen one's.
constexpr COLORREF kPinnedThrough = RGB(160, 160, 232);
constexpr COLORREF kPinnedInput = RGB(232, 160, 160);
constexpr COLORREF kPinnedOutput = RGB(160, 216, 160);
constexpr double kDeepest_dB = 80.0;  // return losses beyond it lie on the bottom edge

// The text height of the dialog's font, which grows with the DPI and the scale.
int LineHeight(CDC& dc) {
    CRect probe(0, 0, 0, 0);
    return std::max(dc.DrawText("Ag", -1, &probe, DT_SINGLELINE | DT_LEFT | DT_TOP), 8);
}

struct Axes {
    CRect area;                         // the plotting area
    double fLow, fHigh, dbLow, dbHigh;  // dbHigh is 0: the curves are drawn as -loss
    bool logarithmic;

    int X(double f) const {
        const double t = logarithmic ? std::log10(f / fLow) / std::log10(fHigh / fLow) : (f - fLow) / (fHigh - fLow);
        return area.left + static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * (area.Width() - 1)));
    }
    int Y(double dB) const {
        const double t = (dbHigh - std::clamp(dB, dbLow, dbHigh)) / (dbHigh - dbLow);
        return area.top + static_cast<int>(std::lround(t * (area.Height() - 1)));
    }
};

double FrequencySpan(const SweptResponse& r, bool logarithmic, double& low) {
    low = r.frequencies_Hz.front();
    double high = r.frequencies_Hz.back();
    if (high <= low)
        high = low > 0 ? low * 10.0 : 1.0;
    if (logarithmic && low <= 0)
        low = high / 1e6;
    return high;
}

// A step of 1, 2 or 5 times a power of ten that cuts the span into a few parts.
double NiceStep(double span, int parts) {
    const double raw = span / parts;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * decade >= raw)
            return m * decade;
    return 10.0 * decade;
}

Axes AxesOf(const CRect& rc, const PlotContent& plot, int line) {
    const SweptResponse& r = *plot.set;
    Axes a{};
    a.logarithmic = plot.logarithmic;
    a.fHigh = FrequencySpan(r, plot.logarithmic, a.fLow);
    double deepest = 10.0;
    for (const SweptResponse* curves : {plot.set, plot.exact, plot.pinned}) {
        if (!curves)
            continue;
        for (const auto* values : {&curves->loss_dB, &curves->returnIn_dB, &curves->returnOut_dB})
            for (const double v : *values)
                if (std::isfinite(v))
                    deepest = std::max(deepest, std::min(v, kDeepest_dB));
    }
    a.dbHigh = 0.0;
    a.dbLow = -std::ceil(deepest / 10.0) * 10.0;
    a.area = CRect(rc.left + 5 * line, rc.top + 3 * line / 2, rc.right - 2 * line, rc.bottom - 7 * line / 2);
    return a;
}

void Curve(CDC& dc, const Axes& a, const std::vector<double>& f, const std::vector<double>& loss, COLORREF colour,
           int style = PS_SOLID, int width = 1) {
    CPen pen(style, width, colour);
    CPen* old = dc.SelectObject(&pen);
    std::vector<POINT> points;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (!a.logarithmic || f[i] > 0)
            points.push_back({a.X(f[i]), a.Y(-loss[i])});
    if (points.size() == 1)
        points.push_back({points[0].x + 1, points[0].y});
    dc.Polyline(points.data(), static_cast<int>(points.size()));
    dc.SelectObject(old);
}

void Text(CDC& dc, const std::string& s, CRect box, UINT align, COLORREF colour = kAxes) {
    dc.SetTextColor(colour);
    dc.DrawText(s.c_str(), -1, &box, align | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
}

void Grid(CDC& dc, const Axes& a, int line) {
    CPen grid(PS_SOLID, 1, kGrid);
    CPen* old = dc.SelectObject(&grid);
    const CRect& p = a.area;
    // Decibels every 10 (or 5 on a shallow axis), labelled on the left.
    const double dbStep = a.dbHigh - a.dbLow > 40.0 ? 10.0 : 5.0;
    for (double db = a.dbHigh; db >= a.dbLow - 1e-9; db -= dbStep) {
        dc.MoveTo(p.left, a.Y(db));
        dc.LineTo(p.right, a.Y(db));
        Text(dc, RoundedText(db, 3), CRect(p.left - 5 * line, a.Y(db) - line / 2, p.left - line / 3, a.Y(db) + line),
             DT_RIGHT);
    }
    // Frequencies at round steps, or at every decade on a log axis.
    std::vector<double> marks;
    if (a.logarithmic) {
        for (double f = std::pow(10.0, std::ceil(std::log10(a.fLow) - 1e-9)); f <= a.fHigh * (1 + 1e-9); f *= 10.0)
            marks.push_back(f);
    } else {
        const double step = NiceStep(a.fHigh - a.fLow, 5);
        for (double f = std::ceil(a.fLow / step - 1e-9) * step; f <= a.fHigh * (1 + 1e-9); f += step)
            marks.push_back(f);
    }
    for (const double f : marks) {
        dc.MoveTo(a.X(f), p.top);
        dc.LineTo(a.X(f), p.bottom);
        Text(dc, QuantityText(f, kHertz, 3),
             CRect(a.X(f) - 4 * line, p.bottom + line / 4, a.X(f) + 4 * line, p.bottom + line), DT_CENTER);
    }
    dc.SelectObject(old);
    CPen axes(PS_SOLID, 1, kAxes);
    dc.SelectObject(&axes);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(p.left, p.top, p.right + 1, p.bottom + 1);
    dc.SelectObject(old);
    Text(dc, "frequency (Hz)", CRect(p.left, p.bottom + 5 * line / 4, p.right, p.bottom + 9 * line / 4), DT_CENTER);
    Text(dc, "|S| (dB)", CRect(p.left - 4 * line, p.top - 3 * line / 2, p.right, p.top - line / 4), DT_LEFT);
}

void Legend(CDC& dc, const Axes& a, int line, const PlotContent& plot) {
    struct Entry {
        const char* name;
        COLORREF colour;
        int style;
    };
    std::vector<Entry> entries = {
        {"|S21|", kThrough, PS_SOLID}, {"S11 (input)", kInput, PS_SOLID}, {"S22 (output)", kOutput, PS_SOLID}};
    if (plot.exact)
        entries.push_back({"|S21| exact", kExact, PS_DASH});
    if (plot.pinned)
        entries.push_back({"pinned set", kPinnedThrough, PS_SOLID});
    if (plot.band)
        entries.push_back({"tolerance at DC", kBand, PS_SOLID});
    const int width = 10 * line, height = static_cast<int>(entries.size()) * line + line / 2;
    const CRect box(a.area.right - width - line / 2, a.area.bottom - height - line / 2, a.area.right - line / 2,
                    a.area.bottom - line / 2);
    CPen frame(PS_SOLID, 1, kAxes);
    CBrush ground(kGround);
    CPen* oldPen = dc.SelectObject(&frame);
    CBrush* oldBrush = dc.SelectObject(&ground);
    dc.Rectangle(&box);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int y = box.top + line / 4 + static_cast<int>(i) * line + line / 2;
        CPen pen(entries[i].style, entries[i].colour == kBand ? 3 : 2, entries[i].colour);
        dc.SelectObject(&pen);
        dc.MoveTo(box.left + line / 3, y);
        dc.LineTo(box.left + 2 * line, y);
        dc.SelectObject(&frame);
        Text(dc, entries[i].name, CRect(box.left + 2 * line + line / 3, y - line / 2, box.right, y + line / 2),
             DT_LEFT | DT_VCENTER);
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

}  // namespace

PlotFrame DrawResponse(CDC& dc, const CRect& rc, const PlotContent& plot) {
    dc.FillSolidRect(&rc, kGround);
    if (!plot.set || plot.set->frequencies_Hz.empty())
        return {};
    CFont font;
    font.CreatePointFont(80, "MS Sans Serif");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const int line = LineHeight(dc);
    const Axes a = AxesOf(rc, plot, line);
    Grid(dc, a, line);
    const auto draw = [&](const SweptResponse& r, COLORREF through, COLORREF in, COLORREF out, int width) {
        Curve(dc, a, r.frequencies_Hz, r.returnIn_dB, in, PS_SOLID, width);
        Curve(dc, a, r.frequencies_Hz, r.returnOut_dB, out, PS_SOLID, width);
        Curve(dc, a, r.frequencies_Hz, r.loss_dB, through, PS_SOLID, width);
    };
    if (plot.pinned)
        draw(*plot.pinned, kPinnedThrough, kPinnedInput, kPinnedOutput, 1);
    if (plot.exact)
        Curve(dc, a, plot.exact->frequencies_Hz, plot.exact->loss_dB, kExact, PS_DASH);
    draw(*plot.set, kThrough, kInput, kOutput, 2);
    if (plot.band) {
        // The worst case's span at the left edge, drawn however thin it is.
        CPen band(PS_SOLID, 3, kBand);
        CPen* old = dc.SelectObject(&band);
        const int x = a.area.left + 2;
        const int top = a.Y(-plot.band->first), bottom = std::max(a.Y(-plot.band->second), top + 2);
        dc.MoveTo(x, top - 1);
        dc.LineTo(x, bottom + 1);
        dc.SelectObject(old);
    }
    if (plot.marker >= 0 && plot.marker < static_cast<int>(plot.set->frequencies_Hz.size())) {
        CPen marker(PS_DOT, 1, kMarker);
        CPen* old = dc.SelectObject(&marker);
        const int x = a.X(plot.set->frequencies_Hz[static_cast<std::size_t>(plot.marker)]);
        dc.MoveTo(x, a.area.top);
        dc.LineTo(x, a.area.bottom);
        dc.SelectObject(old);
    }
    Legend(dc, a, line, plot);
    dc.SelectObject(oldFont);
    return {a.area, a.fLow, a.fHigh, a.logarithmic};
}

void DrawSmithChart(CDC& dc, const CRect& rc, const PlotContent& plot) {
    dc.FillSolidRect(&rc, kGround);
    CFont font;
    font.CreatePointFont(80, "MS Sans Serif");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const int line = LineHeight(dc);
    const int radius = std::max((std::min(rc.Width(), rc.Height()) - 2 * line) / 2, 4);
    const int cx = rc.left + line + radius, cy = (rc.top + rc.bottom) / 2;
    const auto point = [&](Complex g) {
        return POINT{cx + static_cast<int>(std::lround(g.real() * radius)),
                     cy - static_cast<int>(std::lround(g.imag() * radius))};
    };
    CPen grid(PS_SOLID, 1, kGrid);
    CPen* oldPen = dc.SelectObject(&grid);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    // Circles of constant resistance and arcs of constant reactance,
    // normalised to the port's impedance.
    for (const double r : {0.2, 0.5, 1.0, 2.0, 5.0}) {
        const double centre = r / (1 + r), size = 1 / (1 + r);
        const POINT a = point({centre - size, size}), b = point({centre + size, -size});
        dc.Ellipse(a.x, a.y, b.x + 1, b.y + 1);
    }
    for (const double x : {0.2, 0.5, 1.0, 2.0, 5.0, -0.2, -0.5, -1.0, -2.0, -5.0}) {
        std::vector<POINT> arc;
        for (int i = 0; i <= 60; ++i) {
            const double r = std::pow(10.0, -2.0 + i / 15.0);  // 0.01 to 100
            const Complex z(r, x);
            arc.push_back(point((z - 1.0) / (z + 1.0)));
        }
        dc.Polyline(arc.data(), static_cast<int>(arc.size()));
    }
    dc.MoveTo(cx - radius, cy);
    dc.LineTo(cx + radius, cy);
    CPen rim(PS_SOLID, 1, kAxes);
    dc.SelectObject(&rim);
    dc.Ellipse(cx - radius, cy - radius, cx + radius + 1, cy + radius + 1);
    const auto trace = [&](const std::vector<Complex>& s, COLORREF colour, int width) {
        CPen pen(PS_SOLID, width, colour);
        dc.SelectObject(&pen);
        std::vector<POINT> points;
        for (const Complex& g : s)
            points.push_back(point(g));
        if (points.size() == 1)
            points.push_back({points[0].x + 1, points[0].y});
        dc.Polyline(points.data(), static_cast<int>(points.size()));
        dc.SelectObject(&rim);
    };
    if (plot.pinned) {
        trace(plot.pinned->s11, kPinnedInput, 1);
        trace(plot.pinned->s22, kPinnedOutput, 1);
    }
    if (plot.set) {
        trace(plot.set->s11, kInput, 2);
        trace(plot.set->s22, kOutput, 2);
        if (plot.marker >= 0 && plot.marker < static_cast<int>(plot.set->s11.size())) {
            CBrush mark(kMarker);
            dc.SelectObject(&mark);
            for (const auto* s : {&plot.set->s11, &plot.set->s22}) {
                const POINT p = point((*s)[static_cast<std::size_t>(plot.marker)]);
                dc.Ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
            }
            dc.SelectStockObject(NULL_BRUSH);
        }
    }
    const int textLeft = cx + radius + line;
    Text(dc, "S11, input, in its port's impedance", CRect(textLeft, rc.top + line, rc.right, rc.top + 2 * line),
         DT_LEFT, kInput);
    Text(dc, "S22, output, in its port's impedance", CRect(textLeft, rc.top + 2 * line, rc.right, rc.top + 3 * line),
         DT_LEFT, kOutput);
    Text(dc, "grid: resistance and reactance 0.2, 0.5, 1, 2, 5",
         CRect(textLeft, rc.top + 3 * line, rc.right, rc.top + 4 * line), DT_LEFT);
    dc.SelectObject(static_cast<CBrush*>(oldBrush));
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

int MarkerAt(const PlotFrame& frame, const SweptResponse& response, int x) {
    if (x < frame.area.left || x >= frame.area.right || frame.area.Width() < 2)
        return -1;
    const double t = static_cast<double>(x - frame.area.left) / (frame.area.Width() - 1);
    const double f = frame.logarithmic ? frame.fLow * std::pow(frame.fHigh / frame.fLow, t)
                                       : frame.fLow + t * (frame.fHigh - frame.fLow);
    return MarkerNear(response, f);
}

int MarkerNear(const SweptResponse& r, double frequency_Hz) {
    if (r.frequencies_Hz.empty())
        return -1;
    const auto nearest = std::min_element(r.frequencies_Hz.begin(), r.frequencies_Hz.end(), [&](double a, double b) {
        return std::abs(a - frequency_Hz) < std::abs(b - frequency_Hz);
    });
    return static_cast<int>(nearest - r.frequencies_Hz.begin());
}

std::string MarkerText(const PlotContent& plot) {
    if (!plot.set || plot.marker < 0 || plot.marker >= static_cast<int>(plot.set->frequencies_Hz.size()))
        return {};
    const auto i = static_cast<std::size_t>(plot.marker);
    const auto db = [](double loss) { return RoundedText(-loss, 5) + " dB"; };
    std::string text = "At " + QuantityText(plot.set->frequencies_Hz[i], kHertz, 6) + ": |S21| " +
                       db(plot.set->loss_dB[i]) + ", S11 " + db(plot.set->returnIn_dB[i]) + ", S22 " +
                       db(plot.set->returnOut_dB[i]);
    if (plot.exact && i < plot.exact->loss_dB.size())
        text += "; exact |S21| " + db(plot.exact->loss_dB[i]);
    if (plot.pinned && i < plot.pinned->loss_dB.size())
        text += "; pinned |S21| " + db(plot.pinned->loss_dB[i]);
    return text;
}
