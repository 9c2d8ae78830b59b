// SPDX-License-Identifier: MIT
#include "DesignerDlg.h"

#include "DesignExports.h"
#include "DesignSchematic.h"
#include "DesignerIds.h"
#include "OutputFile.h"
#include "Quantities.h"
#include "Topology.h"
#include "Touchstone.h"

#include <algorithm>
#include <string>

namespace {

struct ColumnSpec {
    const char* heading;
    int format;
    int width;
};

constexpr ColumnSpec kColumns[] = {
    {"Set", LVCFMT_LEFT, 40},
    {"Parts", LVCFMT_LEFT, 215},
    {"Loss dB", LVCFMT_RIGHT, 70},
    {"Error dB", LVCFMT_RIGHT, 70},
    {"RL in dB", LVCFMT_RIGHT, 65},
    {"RL out dB", LVCFMT_RIGHT, 65},
    {"Worst-case loss dB", LVCFMT_LEFT, 120},
};

constexpr const char* kViews[] = {"Schematic", "Response", "Smith chart", "Steps"};

// The controls each view shows; the picture is the first three's.
constexpr int kResponseControls[] = {IDC_MARKER_LABEL, IDC_MARKER, IDC_PIN, IDC_MARKER_TEXT};
constexpr int kStepsControls[] = {IDC_STEPS_LABEL, IDC_STEPS, IDC_STATES};

void Enable(CWnd* dialog, int id, bool enable) {
    CDialogItem item;
    if (item.SubclassDlgItem(id, dialog))
        item.EnableWindow(enable);
}

void Show(CWnd* dialog, int id, bool show) {
    CDialogItem item;
    if (item.SubclassDlgItem(id, dialog))
        item.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

std::string TextOf(const CWnd& dialog, int id) {
    char buffer[256] = {};
    dialog.GetDlgItemText(id, buffer, sizeof buffer);
    return buffer;
}

const Field* FieldNamed(const Record& record, std::string_view key) {
    for (const Field& f : record)
        if (f.key == key)
            return &f;
    return nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDesignerDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_TOPOLOGY, &CDesignerDlg::OnInputChanged)
    ON_CBN_SELCHANGE(IDC_SERIES, &CDesignerDlg::OnInputChanged)
    ON_CBN_SELCHANGE(IDC_PARASITICS, &CDesignerDlg::OnInputChanged)
    ON_BN_CLICKED(IDC_LEAST_LOSS, &CDesignerDlg::OnInputChanged)
    ON_BN_CLICKED(IDC_BALANCED, &CDesignerDlg::OnInputChanged)
    ON_BN_CLICKED(IDC_COMBINE, &CDesignerDlg::OnInputChanged)
    ON_BN_CLICKED(IDC_LOG, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_ATTENUATION, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_ZIN, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_ZOUT, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_WAYS, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_FREQUENCY, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_TOLERANCE, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_POWER, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_RATING, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_COUNT, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_LC, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_SWEEP_START, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_SWEEP_STOP, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_SWEEP_POINTS, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_MARKER, &CDesignerDlg::OnMarkerChanged)
    ON_EN_CHANGE(IDC_STEPS, &CDesignerDlg::OnStepsChanged)
    ON_BN_CLICKED(IDC_PIN, &CDesignerDlg::OnPin)
    ON_BN_CLICKED(IDC_SAVE, &CDesignerDlg::OnSave)
    ON_BN_CLICKED(IDC_COPY, &CDesignerDlg::OnCopy)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_RESULTS, &CDesignerDlg::OnResultsChanged)
    ON_NOTIFY(TCN_SELCHANGE, IDC_VIEWS, &CDesignerDlg::OnViewChanged)
    ON_MESSAGE(WM_DESIGN_DONE, &CDesignerDlg::OnDesignDone)
    ON_WM_DRAWITEM()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDesignerDlg::CDesignerDlg() : CDialog(IDD_DESIGNER) {}

void CDesignerDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOPOLOGY, m_topology);
    DDX_Control(pDX, IDC_SERIES, m_series);
    DDX_Control(pDX, IDC_PARASITICS, m_parasitics);
    DDX_Control(pDX, IDC_LEAST_LOSS, m_leastLoss);
    DDX_Control(pDX, IDC_BALANCED, m_balanced);
    DDX_Control(pDX, IDC_COMBINE, m_combine);
    DDX_Control(pDX, IDC_LOG, m_log);
    DDX_Control(pDX, IDC_RESULTS, m_results);
    DDX_Control(pDX, IDC_STATES, m_states);
    DDX_Control(pDX, IDC_VIEWS, m_views);
}

BOOL CDesignerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const DesignInputs start;
    for (const std::string& name : TopologyChoices())
        m_topology.AddString(name.c_str());
    m_topology.SetCurSel(start.topology);
    for (const std::string& name : SeriesChoices())
        m_series.AddString(name.c_str());
    m_series.SetCurSel(start.series);
    for (const std::string& name : ParasiticChoices())
        m_parasitics.AddString(name.c_str());
    m_parasitics.SetCurSel(start.parasitics);
    const std::pair<int, const std::string*> texts[] = {{IDC_ATTENUATION, &start.attenuation},
                                                        {IDC_ZIN, &start.zin},
                                                        {IDC_ZOUT, &start.zout},
                                                        {IDC_WAYS, &start.ways},
                                                        {IDC_FREQUENCY, &start.frequency},
                                                        {IDC_COUNT, &start.count},
                                                        {IDC_LC, &start.inductanceAndCapacitance},
                                                        {IDC_SWEEP_START, &start.sweepStart},
                                                        {IDC_SWEEP_STOP, &start.sweepStop},
                                                        {IDC_SWEEP_POINTS, &start.sweepPoints},
                                                        {IDC_STEPS, &start.steps}};
    for (const auto& [id, text] : texts)
        SetDlgItemText(id, text->c_str());

    m_results.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column)
        m_results.InsertColumn(column, kColumns[column].heading, kColumns[column].format,
                               ScaledWidth(kColumns[column].width));
    m_states.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    for (int view = 0; view < static_cast<int>(std::size(kViews)); ++view)
        m_views.InsertItem(view, kViews[view]);
    m_views.SetCurSel(kSchematic);
    ShowView(kSchematic);

    // The window lives until DoModal returns, and OnCancel stops the worker before it ends.
    m_worker = std::make_unique<SearchWorker>([this] { PostMessage(WM_DESIGN_DONE); });
    m_ready = true;
    // The opening design is shown before the window is: the first results at once.
    ++m_generation;
    ShowFieldsOf(start);
    ShowRows(Design(start));
    ShowSteps();
    return TRUE;
}

void CDesignerDlg::OnCancel() {
    m_worker->Stop();
    CDialog::OnCancel();
}

DesignInputs CDesignerDlg::ReadInputs() {
    DesignInputs in;
    in.topology = m_topology.GetCurSel();
    in.series = m_series.GetCurSel();
    in.parasitics = m_parasitics.GetCurSel();
    in.attenuation = TextOf(*this, IDC_ATTENUATION);
    in.leastLoss = m_leastLoss.GetCheck() == BST_CHECKED;
    in.zin = TextOf(*this, IDC_ZIN);
    in.zout = TextOf(*this, IDC_ZOUT);
    in.ways = TextOf(*this, IDC_WAYS);
    in.frequency = TextOf(*this, IDC_FREQUENCY);
    in.balanced = m_balanced.GetCheck() == BST_CHECKED;
    in.combine = m_combine.GetCheck() == BST_CHECKED;
    in.tolerance = TextOf(*this, IDC_TOLERANCE);
    in.power = TextOf(*this, IDC_POWER);
    in.rating = TextOf(*this, IDC_RATING);
    in.count = TextOf(*this, IDC_COUNT);
    in.inductanceAndCapacitance = TextOf(*this, IDC_LC);
    in.sweepStart = TextOf(*this, IDC_SWEEP_START);
    in.sweepStop = TextOf(*this, IDC_SWEEP_STOP);
    in.sweepPoints = TextOf(*this, IDC_SWEEP_POINTS);
    in.logarithmic = m_log.GetCheck() == BST_CHECKED;
    in.steps = TextOf(*this, IDC_STEPS);
    return in;
}

void CDesignerDlg::ShowFieldsOf(const DesignInputs& inputs) {
    const TopologyFields fields = FieldsOf(inputs.topology);
    Enable(this, IDC_ZOUT, fields.zout);
    Enable(this, IDC_WAYS, fields.ways);
    Enable(this, IDC_FREQUENCY, fields.frequency);
    m_balanced.EnableWindow(fields.balanced);
    Enable(this, IDC_ATTENUATION, !inputs.leastLoss);
    Enable(this, IDC_LC, inputs.parasitics == static_cast<int>(ParasiticChoices().size()) - 1);
}

// Every change asks for a new design; until it comes, nothing of the old
// one is shown as current.
void CDesignerDlg::OnInputChanged() {
    if (!m_ready)
        return;
    const DesignInputs inputs = ReadInputs();
    ShowFieldsOf(inputs);
    ++m_generation;
    m_design.reset();
    m_results.DeleteAllItems();
    ShowSet(-1);
    // A search cannot be stopped half-way: the new one waits for it to end.
    SetDlgItemText(IDC_STATUS,
                   m_worker->Searching() != 0 ? "Designing... once the search under way ends" : "Designing...");
    m_worker->Request(m_generation, inputs);
    ShowSteps();
}

LRESULT CDesignerDlg::OnDesignDone(WPARAM, LPARAM) {
    std::optional<SearchResult> result = m_worker->TakeResult();
    if (result && result->generation == m_generation)
        ShowRows(result->outcome);
    return 0;
}

void CDesignerDlg::ShowRows(const DesignOutcome& outcome) {
    m_results.DeleteAllItems();
    m_design = outcome.result;
    if (!outcome.problem.empty()) {
        SetDlgItemText(IDC_STATUS, outcome.problem.c_str());
        ShowSet(-1);
        return;
    }
    for (int i = 0; i < static_cast<int>(outcome.rows.size()); ++i) {
        const ResultRow& row = outcome.rows[static_cast<std::size_t>(i)];
        m_results.InsertItem(i, row.set.c_str());
        const std::string* cells[] = {&row.parts, &row.loss, &row.error, &row.returnIn, &row.returnOut, &row.worstLoss};
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
            m_results.SetItemText(i, column + 1, cells[column]->c_str());
    }
    SetDlgItemText(IDC_STATUS, "");
    // The best set is the one shown first; the exact values where no set reaches them.
    const int first = outcome.rows.size() > 1 ? 1 : 0;
    ShowSet(first);
    m_results.SetItemState(first, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CDesignerDlg::OnResultsChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) && change->iItem != m_row)
        ShowSet(change->iItem);
    *pResult = 0;
}

void CDesignerDlg::ShowSet(int row) {
    m_row = m_design && row >= 0 && row < static_cast<int>(m_design->pads.size()) ? row : -1;
    m_response.reset();
    m_exactResponse.reset();
    std::string summary;
    if (m_row >= 0) {
        // A set the engine designed but cannot sweep is listed without its
        // response: the status line says why, and the window goes on.
        try {
            m_response = ResponseOfRow(*m_design, static_cast<std::size_t>(m_row));
            m_exactResponse = ResponseOfRow(*m_design, 0);
            summary = ResponseLine(*m_design, static_cast<std::size_t>(m_row));
        } catch (const std::exception& failure) {
            m_response.reset();
            m_exactResponse.reset();
            SetDlgItemText(IDC_STATUS, (std::string("cannot sweep this set: ") + failure.what()).c_str());
        }
        // The marker stays at its frequency from set to set.
        const ValueRead at = ReadValue(TextOf(*this, IDC_MARKER), ValueKind::Frequency, kFrequencyRange);
        m_marker = at.problem.empty() && m_response ? MarkerNear(*m_response, at.value) : -1;
    }
    SetDlgItemText(IDC_SUMMARY, summary.c_str());
    SetDlgItemText(IDC_MARKER_TEXT, MarkerText(Plot()).c_str());
    Enable(this, IDC_SAVE, m_row >= 0);
    Enable(this, IDC_COPY, m_row >= 0);
    Enable(this, IDC_PIN, m_row >= 0 || m_pinned);
    Invalidate();
}

// Column widths are in pixels: those written here are for the list's
// width at 96 DPI, and grow with it.
int CDesignerDlg::ScaledWidth(int width) const {
    constexpr int kListWidthAt96Dpi = 684;
    CRect list;
    if (!GetDlgItemRect(IDC_RESULTS, &list))
        return width;
    return width * list.Width() / kListWidthAt96Dpi;
}

PlotContent CDesignerDlg::Plot() const {
    PlotContent plot;
    plot.set = m_response ? &*m_response : nullptr;
    plot.exact = m_exactResponse && m_row != 0 ? &*m_exactResponse : nullptr;
    plot.pinned = m_pinned ? &*m_pinned : nullptr;
    plot.logarithmic = m_design && m_design->options.analysis.logarithmic;
    plot.marker = m_marker;
    if (m_design && m_row >= 0) {
        const Record& record = m_design->records[static_cast<std::size_t>(m_row)];
        const Field* low = FieldNamed(record, "il_min_dB");
        const Field* high = FieldNamed(record, "il_max_dB");
        if (low && high)
            plot.band = std::pair{low->number, high->number};
    }
    return plot;
}

void CDesignerDlg::OnViewChanged(NMHDR*, LRESULT* pResult) {
    ShowView(m_views.GetCurSel());
    *pResult = 0;
}

void CDesignerDlg::ShowView(int view) {
    Show(this, IDC_PICTURE, view != kSteps);
    for (int id : kResponseControls)
        Show(this, id, view == kResponse || view == kSmith);
    for (int id : kStepsControls)
        Show(this, id, view == kSteps);
    Invalidate();
}

void CDesignerDlg::OnMarkerChanged() {
    if (!m_response)
        return;
    const ValueRead at = ReadValue(TextOf(*this, IDC_MARKER), ValueKind::Frequency, kFrequencyRange);
    m_marker = at.problem.empty() ? MarkerNear(*m_response, at.value) : -1;
    SetDlgItemText(IDC_MARKER_TEXT, MarkerText(Plot()).c_str());
    Invalidate();
}

void CDesignerDlg::OnLButtonDown(UINT, CPoint point) {
    CRect picture;
    if (!m_response || m_views.GetCurSel() != kResponse || !GetDlgItemRect(IDC_PICTURE, &picture))
        return;
    const int marker = MarkerAt(m_frame, *m_response, point.x - picture.left);
    if (marker < 0 || point.y < picture.top || point.y >= picture.bottom)
        return;
    // Through the field, so that the keyboard takes it on from there; in
    // the reader's notation, with no space before the unit.
    std::string text = QuantityText(m_response->frequencies_Hz[static_cast<std::size_t>(marker)], kHertz, 6);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    SetDlgItemText(IDC_MARKER, text.c_str());
}

void CDesignerDlg::OnPin() {
    if (m_pinned)
        m_pinned.reset();
    else
        m_pinned = m_response;
    SetDlgItemText(IDC_PIN, m_pinned ? "Unpi&n" : "Pi&n this set");
    SetDlgItemText(IDC_MARKER_TEXT, MarkerText(Plot()).c_str());
    Invalidate();
}

void CDesignerDlg::OnStepsChanged() {
    if (m_ready)
        ShowSteps();
}

// The steps are designed at once on the window's thread: their search is
// bounded, and it takes the series and impedance of the fields above.
void CDesignerDlg::ShowSteps() {
    const ReportTable table = StepStates(ReadInputs());
    m_states.DeleteAllItems();
    if (!table.problem.empty()) {
        m_states.InsertItem(0, table.problem.c_str());
        return;
    }
    if (!m_statesColumns) {
        for (int column = 0; column < static_cast<int>(table.headings.size()); ++column)
            m_states.InsertColumn(column, table.headings[static_cast<std::size_t>(column)].c_str(),
                                  column == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT, ScaledWidth(column == 0 ? 120 : 80));
        m_statesColumns = true;
    }
    for (int i = 0; i < static_cast<int>(table.rows.size()); ++i) {
        const std::vector<std::string>& cells = table.rows[static_cast<std::size_t>(i)];
        m_states.InsertItem(i, cells.front().c_str());
        for (int column = 1; column < static_cast<int>(cells.size()); ++column)
            m_states.SetItemText(i, column, cells[static_cast<std::size_t>(column)].c_str());
    }
}

void CDesignerDlg::OnSave() {
    if (m_row < 0)
        return;
    const std::string extension =
        TouchstoneExtension(m_design->pads[static_cast<std::size_t>(m_row)].network.ports.size());
    const std::string filter =
        "Touchstone (*" + extension + ")|*" + extension + "|SPICE netlist (*.cir)|*.cir|CSV (*.csv)|*.csv||";
    const std::string name = "pad" + extension;
    CFileDialog dialog(FALSE, extension.substr(1).c_str(), name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       filter.c_str(), this);
    if (dialog.DoModal() != IDOK)
        return;
    const std::string path = dialog.GetPathNameUtf8();
    std::string problem;
    try {
        // Written whole or not at all, as brenloc-pad writes it; the problem
        // names the file and the system's reason.
        problem = WriteWholeFile(path, SavedText(*m_design, static_cast<std::size_t>(m_row), FormatOfPath(path)));
    } catch (const std::exception& failure) {
        problem = std::string("cannot write the file: ") + failure.what();
    }
    SetDlgItemText(IDC_STATUS, problem.empty() ? "Saved." : problem.c_str());
}

void CDesignerDlg::OnCopy() {
    if (m_row < 0)
        return;
    try {
        AfxSetClipboardText(this, CopiedReport(*m_design, static_cast<std::size_t>(m_row)).c_str());
    } catch (const std::exception& failure) {
        SetDlgItemText(IDC_STATUS, (std::string("cannot copy this set: ") + failure.what()).c_str());
    }
}

void CDesignerDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (nIDCtl != IDC_PICTURE)
        return;
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const RECT& item = lpDrawItemStruct->rcItem;
    const CRect rc(item.left, item.top, item.right, item.bottom);
    switch (m_views.GetCurSel()) {
        case kSchematic: {
            std::vector<std::string> lines;
            std::vector<SchematicPart> parts;
            if (m_design && m_row >= 0) {
                lines = DiagramLines(InfoOf(m_design->options.pad.topology).diagram);
                parts = SchematicParts(lines, m_design->records[static_cast<std::size_t>(m_row)]);
            }
            DrawSchematic(dc, rc, lines, parts);
            break;
        }
        case kResponse: m_frame = DrawResponse(dc, rc, Plot()); break;
        case kSmith: DrawSmithChart(dc, rc, Plot()); break;
        default: break;
    }
    dc.Detach();
}
