// SPDX-License-Identifier: MIT
// Modified nodal analysis: one unknown per node voltage, one per resistor
// and inductor current and two per line (the currents into its ends). Every
// coefficient is then a part's value as given, with no rounded 1/R, and a
// short at DC or a line of any length stays an ordinary row. Each current
// is solved for multiplied by a power of two near its part's impedance, a
// voltage of the part's own size: the scaling is exact and leaves every
// pivot where it was, and it keeps a gigaohm arm's row from dwarfing the
// node voltages in it, which the floating-node test would take for a node
// with no path to ground. Voltages are RMS phasors: a port of impedance R
// fed with 1 W available sees a source of 2 sqrt(R) volts behind R. The
// system is solved in long double, which keeps the reflections of nearly
// matched pads (a difference of nearly equal voltages) a few digits beyond
// double.
#include "Network.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace {

using Wide = std::complex<long double>;

bool Positive(double value) { return std::isfinite(value) && value > 0.0; }

void Check(const Network& network, double frequency_Hz) {
    if (network.nodeCount < 1)
        throw std::invalid_argument("a network has at least its ground node");
    if (!std::isfinite(frequency_Hz) || frequency_Hz < 0.0)
        throw std::invalid_argument("the frequency must be zero or positive");
    const auto isNode = [&](int node) { return node >= 0 && node < network.nodeCount; };
    for (const Element& element : network.elements) {
        if (!isNode(element.from) || !isNode(element.to) || element.from == element.to)
            throw std::invalid_argument(element.name + " must join two different nodes of the network");
        if (!Positive(element.value))
            throw std::invalid_argument(element.name + " must have a positive value");
        if (element.kind == Element::Kind::Line &&
            (!Positive(element.lineFrequency_Hz) || !std::isfinite(element.lineLength_rad) ||
             element.lineLength_rad < 0.0))
            throw std::invalid_argument(element.name + " needs a length at a positive frequency");
    }
    if (network.ports.empty())
        throw std::invalid_argument("a network needs at least one port");
    for (const Port& port : network.ports)
        if (port.node < 1 || port.node >= network.nodeCount || port.returnNode < 0 ||
            port.returnNode >= network.nodeCount || port.node == port.returnNode || !Positive(port.impedance))
            throw std::invalid_argument("a port must join a node to its return and have a positive impedance");
}

// cos and sin of a line's electrical length. A length within a few
// roundings of a whole number of quarter waves is one exactly: pi / 2 in a
// double is not, and its cosine of 6e-17 would leak past an ideal hybrid's
// isolation and through a deep pad.
std::pair<long double, long double> CosSin(long double theta) {
    const long double quarters = theta / (0.5L * std::numbers::pi_v<long double>);
    const long double whole = std::nearbyint(quarters);
    if (std::fabs(quarters - whole) <= 8.0L * std::numeric_limits<double>::epsilon() * std::max(1.0L, whole)) {
        constexpr long double kCos[] = {1, 0, -1, 0};
        const int k = static_cast<int>(std::fmod(whole, 4.0L));
        return {kCos[k], kCos[(k + 3) % 4]};
    }
    return {std::cos(theta), std::sin(theta)};
}

// LU with partial pivoting of an n x n matrix held by rows, the unknowns
// from `determined` on being branch currents. A column whose pivot vanishes
// against its row's own entries is one that earlier ones already make: a
// current free to circulate in a loop of parts with no voltage across them
// (lines a whole number of half waves long, inductors at DC), which nothing
// else sees and is solved as 0. Where such a freedom moves a node voltage
// too, that part of the network has no path to ground.
template <typename T>
class Lu {
public:
    Lu(int n, std::vector<T> a, int determined) : m_n(n), m_a(std::move(a)), m_pivot(n), m_column(n) {
        std::vector<long double> rowScale(n);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                rowScale[r] = std::max(rowScale[r], static_cast<long double>(std::abs(At(r, c))));
        std::vector<int> free;
        int row = 0;  // the next pivot's row
        for (int k = 0; k < n; ++k) {
            int best = row;
            for (int r = row + 1; r < n; ++r)
                if (std::abs(At(r, k)) > std::abs(At(best, k)))
                    best = r;
            if (row == n || !(std::abs(At(best, k)) > 1e-15L * rowScale[best])) {
                free.push_back(k);
                continue;
            }
            m_pivot[row] = best;
            m_column[row] = k;
            if (best != row) {
                for (int c = 0; c < n; ++c)
                    std::swap(At(row, c), At(best, c));
                std::swap(rowScale[row], rowScale[best]);
            }
            const T inverse = T(1) / At(row, k);
            for (int r = row + 1; r < n; ++r) {
                const T factor = At(r, k) * inverse;
                At(r, k) = factor;
                if (factor != T(0))
                    for (int c = k + 1; c < n; ++c)
                        At(r, c) -= factor * At(row, c);
            }
            ++row;
        }
        m_rank = row;
        for (const int k : free)
            if (k < determined || MovesVoltages(k, determined))
                throw std::domain_error("the network has a node with no path to ground at this frequency");
    }

    std::vector<T> Solve(std::vector<T> x) const {
        // The factors hold whole swapped rows: every swap first, then L.
        for (int k = 0; k < m_rank; ++k)
            std::swap(x[k], x[m_pivot[k]]);
        for (int k = 0; k < m_rank; ++k)
            for (int r = k + 1; r < m_n; ++r)
                x[r] -= At(r, m_column[k]) * x[k];
        return BackSubstituted(std::move(x), -1);
    }

private:
    // U's solution for the pivot rows' right-hand sides in x; the unknown
    // `freed` (if any) is 1 and every other free one 0.
    std::vector<T> BackSubstituted(std::vector<T> x, int freed) const {
        std::vector<T> solution(m_n);
        if (freed >= 0)
            solution[freed] = T(1);
        for (int k = m_rank - 1; k >= 0; --k) {
            const int column = m_column[k];
            T sum = x[k];
            for (int c = column + 1; c < m_n; ++c)
                sum -= At(k, c) * solution[c];
            solution[column] = sum / At(k, column);
        }
        return solution;
    }

    // Whether the solutions the free unknown k adds change a node voltage.
    bool MovesVoltages(int k, int determined) const {
        const std::vector<T> moved = BackSubstituted(std::vector<T>(m_n), k);
        long double largest = 0.0L, voltage = 0.0L;
        for (int i = 0; i < m_n; ++i) {
            largest = std::max(largest, static_cast<long double>(std::abs(moved[i])));
            if (i < determined)
                voltage = std::max(voltage, static_cast<long double>(std::abs(moved[i])));
        }
        return voltage > 1e-12L * largest;
    }

    T& At(int r, int c) { return m_a[static_cast<std::size_t>(r * m_n + c)]; }
    const T& At(int r, int c) const { return m_a[static_cast<std::size_t>(r * m_n + c)]; }

    int m_n;
    std::vector<T> m_a;
    std::vector<int> m_pivot;   // the row swapped into each pivot row
    std::vector<int> m_column;  // each pivot row's column
    int m_rank = 0;
};

// The currents an element adds as unknowns, after the node voltages.
int BranchUnknowns(const Element& element) {
    return element.kind == Element::Kind::Line ? 2 : element.kind == Element::Kind::Capacitor ? 0 : 1;
}

// The factor a branch current's column is scaled by: the reciprocal of the
// power of two at or below the part's impedance, the unknown solved for
// being the current times that power of two. An impedance below the ports'
// least (a near-short, an inductor at DC) is scaled as that one is, so that
// its row keeps its value beside the ones of its terminals.
long double ColumnScale(long double ohms, long double least) {
    return std::ldexp(1.0L, -std::ilogb(std::max(ohms, least)));
}

// The unknowns: node voltages 1..n-1 at 0..n-2, then the branch currents.
class System {
public:
    System(const Network& network, double frequency_Hz) {
        const long double omega = 2.0L * std::numbers::pi_v<long double> * frequency_Hz;
        int size = network.nodeCount - 1;
        for (const Element& element : network.elements)
            size += BranchUnknowns(element);
        m_size = size;
        m_voltages = network.nodeCount - 1;
        m_a.assign(static_cast<std::size_t>(size) * size, Wide());

        m_scale.assign(static_cast<std::size_t>(size), 1.0L);
        long double least = INFINITY;
        for (const Port& port : network.ports)
            least = std::min(least, static_cast<long double>(port.impedance));
        int branch = network.nodeCount - 1;
        for (const Element& element : network.elements) {
            const int a = element.from, b = element.to;
            switch (element.kind) {
                case Element::Kind::Resistor: {
                    const int i = branch++;
                    const long double u = m_scale[i] = ColumnScale(element.value, least);
                    Add(a, i, u), Add(b, i, -u);
                    AddRow(i, a, 1.0L), AddRow(i, b, -1.0L);
                    At(i, i) = -static_cast<long double>(element.value) * u;
                    break;
                }
                case Element::Kind::Capacitor: Admittance(a, b, Wide(0.0L, omega * element.value)); break;
                case Element::Kind::Inductor: {
                    // V_a - V_b - jwL I = 0, I flowing from a to b.
                    const int i = branch++;
                    const long double u = m_scale[i] = ColumnScale(omega * element.value, least);
                    Add(a, i, u), Add(b, i, -u);
                    AddRow(i, a, 1.0L), AddRow(i, b, -1.0L);
                    At(i, i) = Wide(0.0L, -omega * element.value * u);
                    break;
                }
                case Element::Kind::Line: {
                    // I1 and I2 flow into the line at a and b; its chain matrix
                    // gives V1 = cos t V2 - jZ sin t I2 and I1 = j sin t / Z V2 - cos t I2.
                    const int i1 = branch++, i2 = branch++;
                    const auto [c, s] = CosSin(static_cast<long double>(element.lineLength_rad) * frequency_Hz /
                                               element.lineFrequency_Hz);
                    const long double z = element.value;
                    const long double u = m_scale[i1] = m_scale[i2] = ColumnScale(z, least);
                    Add(a, i1, u), Add(b, i2, u);
                    AddRow(i1, a, 1.0L), AddRow(i1, b, -c);
                    At(i1, i2) = Wide(0.0L, z * s * u);
                    AddRow(i2, b, Wide(0.0L, -s));
                    At(i2, i1) = z * u;
                    At(i2, i2) = z * c * u;
                    break;
                }
            }
        }
        for (const Port& port : network.ports)
            Admittance(port.node, port.returnNode, 1.0L / port.impedance);
        Factor();
    }

    // The solution for currents injected at the nodes (index = node). At
    // DC every coefficient is real, and the real solve is several times
    // faster than the complex one. A step of refinement against the
    // residual makes the solution that of parts off by their last digits,
    // which keeps the transmission of a deep pad (a wave of 1e-25 beside
    // waves of 1) to its own digits; more steps gain nothing.
    std::vector<Wide> Solve(const std::vector<Wide>& injected) const {
        std::vector<Wide> b(m_size);
        for (std::size_t node = 1; node < injected.size(); ++node)
            b[node - 1] = injected[node];
        std::vector<Wide> x = Factored(b);
        for (int step = 0; step < kRefinements; ++step) {
            std::vector<Wide> residual = b;
            for (int r = 0; r < m_size; ++r)
                for (int c = 0; c < m_size; ++c)
                    residual[r] -= m_a[static_cast<std::size_t>(r * m_size + c)] * x[c];
            const std::vector<Wide> correction = Factored(residual);
            for (int i = 0; i < m_size; ++i)
                x[i] += correction[i];
        }
        for (int i = 0; i < m_size; ++i)
            x[i] *= m_scale[i];
        return x;
    }

private:
    static constexpr int kRefinements = 1;

    std::vector<Wide> Factored(const std::vector<Wide>& b) const {
        if (m_real) {
            std::vector<long double> x(m_size);
            for (int i = 0; i < m_size; ++i)
                x[i] = b[i].real();
            const std::vector<long double> solved = m_real->Solve(std::move(x));
            return {solved.begin(), solved.end()};
        }
        return m_complex->Solve(b);
    }

    // Ground (node 0) has no row or column.
    Wide& At(int r, int c) { return m_a[static_cast<std::size_t>(r * m_size + c)]; }
    void Add(int node, int column, Wide value) {
        if (node > 0)
            At(node - 1, column) += value;
    }
    void AddRow(int row, int node, Wide value) {
        if (node > 0)
            At(row, node - 1) += value;
    }
    void Admittance(int a, int b, Wide y) {
        if (a > 0)
            At(a - 1, a - 1) += y;
        if (b > 0)
            At(b - 1, b - 1) += y;
        if (a > 0 && b > 0)
            At(a - 1, b - 1) -= y, At(b - 1, a - 1) -= y;
    }

    void Factor() {
        bool real = true;
        for (const Wide& entry : m_a)
            real = real && entry.imag() == 0.0L;
        if (real) {
            std::vector<long double> values(m_a.size());
            for (std::size_t i = 0; i < m_a.size(); ++i)
                values[i] = m_a[i].real();
            m_real.emplace(m_size, std::move(values), m_voltages);
        } else {
            m_complex.emplace(m_size, m_a, m_voltages);
        }
    }

    int m_size = 0;
    int m_voltages = 0;                // the node voltages' unknowns, before the currents
    std::vector<long double> m_scale;  // each unknown's column factor, 1 for a node voltage
    std::vector<Wide> m_a;             // by rows, as built, for the residual; factored into one of the two below
    std::optional<Lu<long double>> m_real;
    std::optional<Lu<Wide>> m_complex;
};

// Every unknown, node voltages (from node 1) then branch currents, with
// port `driven` fed with 1 W available.
std::vector<Wide> DriveSolution(const Network& network, const System& system, int driven) {
    if (driven < 0 || driven >= static_cast<int>(network.ports.size()))
        throw std::invalid_argument("no such port");
    const Port& port = network.ports[driven];
    std::vector<Wide> injected(network.nodeCount);
    // Norton form of 2 sqrt(R) volts behind R: the R itself is in the matrix.
    injected[port.node] = 2.0L / std::sqrt(static_cast<long double>(port.impedance));
    injected[port.returnNode] = -injected[port.node];
    return system.Solve(injected);
}

// The node voltages, ground first.
std::vector<Wide> VoltagesOf(const Network& network, const std::vector<Wide>& x) {
    std::vector<Wide> voltages(network.nodeCount);
    for (int node = 1; node < network.nodeCount; ++node)
        voltages[node] = x[node - 1];
    return voltages;
}

std::vector<Wide> Drive(const Network& network, const System& system, int driven) {
    return VoltagesOf(network, DriveSolution(network, system, driven));
}

// The power waves b for a_j = 1 at each port j in turn, s[i][j].
std::vector<std::vector<Wide>> Scattering(const Network& network, double frequency_Hz) {
    Check(network, frequency_Hz);
    const System system(network, frequency_Hz);
    const std::size_t count = network.ports.size();
    std::vector<std::vector<Wide>> s(count, std::vector<Wide>(count));
    for (std::size_t j = 0; j < count; ++j) {
        const std::vector<Wide> v = Drive(network, system, static_cast<int>(j));
        // With a_j = 1: b_i = V_i / sqrt(R_i) at a terminated port, and
        // (2 V_j - E) / (2 sqrt(R_j)) = V_j / sqrt(R_j) - 1 at the driven one.
        for (std::size_t i = 0; i < count; ++i) {
            const Port& port = network.ports[i];
            s[i][j] = (v[port.node] - v[port.returnNode]) / std::sqrt(static_cast<long double>(port.impedance));
            if (i == j)
                s[i][j] -= 1.0L;
        }
    }
    return s;
}

}  // namespace

// What the solve leaves of a wave that cancels: a few roundings of long
// double (about 355 dB below the wave).
constexpr long double kUnresolvedReflection = 16.0L * std::numeric_limits<long double>::epsilon();

std::vector<std::vector<Complex>> ScatteringMatrix(const Network& network, double frequency_Hz) {
    std::vector<std::vector<Complex>> s;
    for (const auto& row : Scattering(network, frequency_Hz)) {
        s.emplace_back();
        for (const Wide& b : row)
            s.back().emplace_back(static_cast<double>(b.real()), static_cast<double>(b.imag()));
    }
    return s;
}

std::vector<std::vector<double>> ScatteringLoss_dB(const Network& network, double frequency_Hz) {
    std::vector<std::vector<double>> loss;
    for (const auto& row : Scattering(network, frequency_Hz)) {
        loss.emplace_back();
        for (const Wide& b : row) {
            // A passive network passes or reflects at most what it is given:
            // a magnitude a rounding above 1 is 1. A reflection within the
            // solve's own rounding of the unit wave is none: the port is
            // matched, as a set whose values match it exactly is; a part a
            // last digit off reflects 1e-17 or more, well above it.
            long double magnitude = std::min(std::abs(b), 1.0L);
            if (loss.size() - 1 == loss.back().size() && magnitude <= kUnresolvedReflection)
                magnitude = 0.0L;
            loss.back().push_back(magnitude > 0.0L ? static_cast<double>(-20.0L * std::log10(magnitude)) : INFINITY);
        }
    }
    return loss;
}

std::pair<Complex, Complex> ImageImpedances(const Network& network, double frequency_Hz) {
    if (network.ports.size() != 2)
        throw std::invalid_argument("image impedances are those of a two-port");
    const auto s = Scattering(network, frequency_Hz);
    // The chain matrix from the power waves between real Z1 and Z2.
    const long double z1 = network.ports[0].impedance, z2 = network.ports[1].impedance;
    const Wide s11 = s[0][0], s12 = s[0][1], s21 = s[1][0], s22 = s[1][1];
    const Wide twice = 2.0L * s21, cross = s12 * s21;
    const Wide a = ((1.0L + s11) * (1.0L - s22) + cross) / twice * std::sqrt(z1 / z2);
    const Wide b = ((1.0L + s11) * (1.0L + s22) - cross) / twice * std::sqrt(z1 * z2);
    const Wide c = ((1.0L - s11) * (1.0L - s22) - cross) / twice / std::sqrt(z1 * z2);
    const Wide d = ((1.0L - s11) * (1.0L + s22) + cross) / twice * std::sqrt(z2 / z1);
    const auto narrow = [](Wide z) { return Complex(static_cast<double>(z.real()), static_cast<double>(z.imag())); };
    return {narrow(std::sqrt(a * b / (c * d))), narrow(std::sqrt(d * b / (c * a)))};
}

std::vector<Complex> NodeVoltages(const Network& network, int driven, double frequency_Hz) {
    Check(network, frequency_Hz);
    const std::vector<Wide> v = Drive(network, System(network, frequency_Hz), driven);
    std::vector<Complex> voltages;
    voltages.reserve(v.size());
    for (const Wide& value : v)
        voltages.emplace_back(static_cast<double>(value.real()), static_cast<double>(value.imag()));
    return voltages;
}

PowerFlow Dissipation(const Network& network, int driven, double frequency_Hz) {
    Check(network, frequency_Hz);
    const std::vector<Wide> x = DriveSolution(network, System(network, frequency_Hz), driven);
    const std::vector<Wide> v = VoltagesOf(network, x);
    PowerFlow flow;
    // A resistor's power from its own current, I^2 R: where its two ends lie
    // at nearly the same voltage, their difference would lose the digits.
    int branch = network.nodeCount - 1;
    for (const Element& element : network.elements) {
        flow.elements.push_back(
            element.kind == Element::Kind::Resistor ? static_cast<double>(std::norm(x[branch]) * element.value) : 0.0);
        branch += BranchUnknowns(element);
    }
    for (std::size_t i = 0; i < network.ports.size(); ++i) {
        const Port& port = network.ports[i];
        flow.terminations.push_back(
            static_cast<int>(i) == driven
                ? 0.0
                : static_cast<double>(std::norm(v[port.node] - v[port.returnNode]) / port.impedance));
    }
    return flow;
}
