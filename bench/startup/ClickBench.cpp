// SPDX-License-Identifier: MIT
// Cost of one click on a calculation button, from the mouse events to the
// last result field written, in the real calculator window on Qt's
// offscreen platform.
#include "BrenlocDlg.h"
#include "FrameworkTesting.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Types the inputs, then clicks the button once per iteration.
void clickInCalculator(benchmark::State& state, int button) {
    CBrenlocDlg dialog;
    fwtest::whenModal([&](CWnd& window) {
        const std::pair<int, const char*> inputs[] = {
            {IDC_ATTEN_DB, "6"}, {IDC_INPUT_DBM, "10"}, {IDC_R1, "37.4"}, {IDC_R2_IN, "150.5"}};
        for (const auto& [id, text] : inputs)
            QTest::keyClicks(fwtest::controlOf(&window, id), QString::fromLatin1(text));
        QWidget* target = fwtest::controlOf(&window, button);
        for (auto _ : state)
            QTest::mouseClick(target, Qt::LeftButton);
        QTimer::singleShot(0, fwtest::windowOf(&window), [&dialog] { dialog.EndDialog(IDCANCEL); });
    });
    dialog.DoModal();
}

void BM_DesignClick(benchmark::State& state) { clickInCalculator(state, IDC_ATTEN_TO_RES); }
BENCHMARK(BM_DesignClick)->Unit(benchmark::kMicrosecond);

void BM_AnalysisClick(benchmark::State& state) { clickInCalculator(state, IDC_RES_TO_ATTEN); }
BENCHMARK(BM_AnalysisClick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QApplication> application = fwtest::createApplication(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
