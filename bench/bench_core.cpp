// SPDX-License-Identifier: MIT
// Cost of the calculator's commands and of the design arithmetic, the latter
// against a baseline that evaluates the two closed forms directly.
#include "PiAttenuator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstring>

namespace {

// Fields held in fixed arrays, as cheap as a panel can be.
class MemoryPanel : public FieldPanel {
public:
    int GetDlgItemText(int id, char* buffer, int count) override {
        const Field& field = m_fields[Slot(id)];
        const int copied = std::min(field.length, count - 1);
        std::memcpy(buffer, field.text.data(), static_cast<std::size_t>(copied));
        buffer[copied] = '\0';
        return copied;
    }

    void SetDlgItemText(int id, const char* text) override {
        Field& field = m_fields[Slot(id)];
        field.length = static_cast<int>(strnlen(text, field.text.size() - 1));
        std::memcpy(field.text.data(), text, static_cast<std::size_t>(field.length));
    }

private:
    struct Field {
        std::array<char, 400> text{};
        int length = 0;
    };
    static std::size_t Slot(int id) { return static_cast<std::size_t>(id) % 64; }
    std::array<Field, 64> m_fields{};
};

void DesignCommand(benchmark::State& state) {
    MemoryPanel panel;
    panel.SetDlgItemText(IDC_INPUT_DBM, "10");
    for (auto _ : state) {
        panel.SetDlgItemText(IDC_ATTEN_DB, "6");
        OnAttenToRes(panel);
    }
}
BENCHMARK(DesignCommand);

void AnalysisCommand(benchmark::State& state) {
    MemoryPanel panel;
    panel.SetDlgItemText(IDC_INPUT_DBM, "10");
    for (auto _ : state) {
        panel.SetDlgItemText(IDC_R1, "37.4");
        panel.SetDlgItemText(IDC_R2_IN, "150.5");
        OnResToAtten(panel);
    }
}
BENCHMARK(AnalysisCommand);

void DesignArithmetic(benchmark::State& state) {
    double A = 6.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(A);
        const PiResistors pad = PiDesign(A);
        benchmark::DoNotOptimize(pad);
    }
}
BENCHMARK(DesignArithmetic);

void ClosedFormBaseline(benchmark::State& state) {
    double A = 6.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(A);
        const double N = std::pow(10.0, A / 20.0);
        const PiResistors pad{50.0 * (N * N - 1.0) / (2.0 * N), 50.0 * (N + 1.0) / (N - 1.0)};
        benchmark::DoNotOptimize(pad);
    }
}
BENCHMARK(ClosedFormBaseline);

}  // namespace

BENCHMARK_MAIN();
