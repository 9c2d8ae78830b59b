// SPDX-License-Identifier: MIT
#include "FrequencySweep.h"
#include "Parasitics.h"
#include "TestNetworks.h"
#include "Touchstone.h"
#include "TouchstoneReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

TEST(Parasitics, ReadsSizesAndValues) {
    struct Case {
        const char* text;
        double L, C;
    };
    for (const Case& c : {Case{"0402", 0.4e-9, 0.05e-12}, Case{"L=0.4n,C=0.05p", 0.4e-9, 0.05e-12},
                          Case{"C=2f,L=1u", 1e-6, 2e-15}, Case{"l=3e-10", 3e-10, 0.0}, Case{"C=0", 0.0, 0.0}}) {
        const ParsedParasitics parsed = ParseParasitics(c.text);
        EXPECT_EQ(parsed.error, "") << c.text;
        EXPECT_DOUBLE_EQ(parsed.model.inductance_H, c.L) << c.text;
        EXPECT_DOUBLE_EQ(parsed.model.capacitance_F, c.C) << c.text;
    }
    for (const char* bad : {"", "0403", "L=", "L=1x", "L=-1n", "L=1n,L=2n", "R=1", "L=1n,", "L=nan", "L 1n"})
        EXPECT_NE(ParseParasitics(bad).error, "") << bad;
}

TEST(Parasitics, VanishAtDirectCurrentAndChangeThePadAtHighFrequency) {
    const Network pad = PiNetwork(61.2, 96.25, 96.25, 50.0);
    const Network real = WithParasitics(pad, *ParasiticsOfSize("1206"));
    EXPECT_EQ(real.elements.size(), 9u);
    EXPECT_EQ(real.nodeCount, pad.nodeCount + 3);
    const auto ideal = ScatteringMatrix(pad, 0.0), dc = ScatteringMatrix(real, 0.0);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_NEAR(std::abs(dc[i][j] - ideal[i][j]), 0.0, 1e-15);
    EXPECT_GT(std::abs(ScatteringMatrix(real, 5e9)[0][0]), 0.05);
    // A model of nothing leaves the network as it was.
    EXPECT_EQ(WithParasitics(pad, {}).elements.size(), 3u);
}

#ifdef NGSPICE
// ngspice's AC analysis of the same network: each port driven in turn by a
// 1 V source behind its reference resistance, the others terminated in
// theirs; b_i / a_j from the node voltages, which for real references R is
// 2 V_j - 1 at the driven port j and 2 V_i sqrt(R_j / R_i) at any other.
class NgspiceRun {
public:
    explicit NgspiceRun(const std::string& name)
        : m_dir(std::filesystem::temp_directory_path() / ("brenloc-ngspice-" + name)) {
        std::filesystem::create_directories(m_dir);
    }
    ~NgspiceRun() { std::filesystem::remove_all(m_dir); }

    std::vector<std::vector<std::vector<std::complex<double>>>> Scattering(const Network& network,
                                                                           const std::vector<double>& frequencies,
                                                                           const std::vector<double>& references) {
        const std::size_t n = network.ports.size();
        std::vector s(frequencies.size(), std::vector(n, std::vector<std::complex<double>>(n)));
        for (std::size_t driven = 0; driven < n; ++driven) {
            const std::vector<std::vector<std::complex<double>>> v = Voltages(network, frequencies, references, driven);
            for (std::size_t k = 0; k < frequencies.size(); ++k)
                for (std::size_t i = 0; i < n; ++i)
                    s[k][i][driven] = i == driven ? 2.0 * v[k][i] - 1.0
                                                  : 2.0 * v[k][i] * std::sqrt(references[driven] / references[i]);
        }
        return s;
    }

private:
    // The port voltages at each frequency.
    std::vector<std::vector<std::complex<double>>> Voltages(const Network& network,
                                                            const std::vector<double>& frequencies,
                                                            const std::vector<double>& references, std::size_t driven) {
        std::ostringstream deck;
        deck.precision(17);
        deck << "network under test\n";
        for (const Element& e : network.elements) {
            const char letter = e.kind == Element::Kind::Resistor ? 'R' : e.kind == Element::Kind::Inductor ? 'L' : 'C';
            deck << letter << "_" << e.name << ' ' << e.from << ' ' << e.to << ' ' << e.value << '\n';
        }
        const int source = network.nodeCount;
        for (std::size_t p = 0; p < network.ports.size(); ++p)
            if (p == driven)
                deck << "Vs " << source << " 0 dc 0 ac 1\nRs " << source << ' ' << network.ports[p].node << ' '
                     << references[p] << '\n';
            else
                deck << "Rt" << p << ' ' << network.ports[p].node << " 0 " << references[p] << '\n';
        deck << ".control\nset filetype=ascii\noption numdgt=17\n";
        for (std::size_t k = 0; k < frequencies.size(); ++k) {
            deck << "ac lin 1 " << frequencies[k] << ' ' << frequencies[k] << "\nwrdata " << (m_dir / "out").string()
                 << k << ".txt";
            for (const Port& port : network.ports)
                deck << " v(" << port.node << ')';
            deck << '\n';
        }
        deck << "quit 0\n.endc\n.end\n";
        const std::filesystem::path deckFile = m_dir / "deck.cir";
        std::ofstream(deckFile) << deck.str();
        const std::string command =
            std::string(NGSPICE) + " -b " + deckFile.string() + " > " + (m_dir / "log.txt").string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;

        std::vector<std::vector<std::complex<double>>> voltages;
        for (std::size_t k = 0; k < frequencies.size(); ++k) {
            std::ifstream out(m_dir / ("out" + std::to_string(k) + ".txt"));
            auto& row = voltages.emplace_back();
            // Each vector is written as its scale (the frequency), then its real and imaginary parts.
            for (std::size_t p = 0; p < network.ports.size(); ++p) {
                double frequency = 0.0, re = 0.0, im = 0.0;
                out >> frequency >> re >> im;
                EXPECT_TRUE(out) << "no voltage " << p << " at " << frequencies[k];
                EXPECT_NEAR(frequency / frequencies[k], 1.0, 1e-15);
                row.emplace_back(re, im);
            }
        }
        return voltages;
    }

    std::filesystem::path m_dir;
};

#endif

TEST(Parasitics, TouchstoneDataAgreesWithNgspice) {
#ifndef NGSPICE
    GTEST_SKIP() << "no ngspice on this platform";
#else
    struct Case {
        const char* name;
        Network network;
        const char* parasitics;
    };
    Network unequal = PiNetwork(43.3, 86.6, 1e6, 50.0);
    unequal.ports[1].impedance = 75.0;
    const std::vector<double> frequencies{1e3, 1e6, 1e8, 1e9, 3e9, 1e10};
    for (const Case& c :
         {Case{"pi", PiNetwork(61.2, 96.25, 91.0, 50.0), "0603"},
          Case{"splitter", StarSplitter(16.9, 16.5, 17.4, 50.0), "L=0.4n,C=0.05p"},
          Case{"high", PiNetwork(4990.0, 75.0, 75.0, 75.0), "1206"}, Case{"unequal", unequal, "0805"}}) {
        const Network real = WithParasitics(c.network, ParseParasitics(c.parasitics).model);
        const int ports = static_cast<int>(real.ports.size());
        // 1.1 refers every port to the input's impedance, 2.0 each to its own.
        const std::vector<double> input(real.ports.size(), real.ports[0].impedance);
        std::vector<double> own;
        for (const Port& port : real.ports)
            own.push_back(port.impedance);
        for (auto [version, references] :
             {std::pair{TouchstoneVersion::V1_1, input}, std::pair{TouchstoneVersion::V2_0, own}}) {
            const std::string text = TouchstoneText(real, frequencies, version, c.name);
            const TouchstoneData file =
                version == TouchstoneVersion::V1_1 ? ReadTouchstone(text, ports) : ReadTouchstone2(text);
            NgspiceRun ngspice(c.name);
            const auto spice = ngspice.Scattering(real, frequencies, references);
            for (std::size_t k = 0; k < frequencies.size(); ++k)
                for (std::size_t i = 0; i < real.ports.size(); ++i)
                    for (std::size_t j = 0; j < real.ports.size(); ++j)
                        EXPECT_LE(std::abs(file.s[k][i][j] - spice[k][i][j]), 1e-9)
                            << c.name << (version == TouchstoneVersion::V1_1 ? " 1.1" : " 2.0") << " S" << i + 1
                            << j + 1 << " at " << frequencies[k] << " Hz";
        }
    }
#endif
}

}  // namespace
