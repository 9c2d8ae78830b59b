// SPDX-License-Identifier: MIT
// From one keystroke in the attenuation field to the first row of the new
// design's sets shown, E96 without combinations, for each topology whose
// design both attenuations set (all but the splitter, whose loss its ways
// give and which cannot do 6 dB in two ways), in the real designer
// window on Qt's offscreen platform: the key event, the search off the
// window's thread and the list rewritten. Each iteration types one key that
// turns 6 dB into 16 dB or back, and waits for the row the same fields
// design, so that a row of the value before cannot end the wait.
#include "DesignInputs.h"
#include "DesignerDlg.h"
#include "DesignerIds.h"
#include "FrameworkTesting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kPartsColumn = 1;
constexpr qint64 kGiveUpMs = 10000;

// The first row's parts once the window shows want; false when it never does.
bool waitForFirstRow(const CListCtrl& results, const std::string& want) {
    QElapsedTimer waited;
    waited.start();
    while (results.GetItemCount() == 0 || std::string(results.GetItemText(0, kPartsColumn)) != want) {
        if (waited.elapsed() > kGiveUpMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

std::string firstParts(DesignInputs inputs, const char* attenuation) {
    inputs.attenuation = attenuation;
    const DesignOutcome outcome = Design(inputs);
    return outcome.rows.empty() ? std::string() : outcome.rows.front().parts;
}

DesignInputs inE96(int topology) {
    DesignInputs inputs;
    const std::vector<std::string> series = SeriesChoices();
    inputs.series = static_cast<int>(std::find(series.begin(), series.end(), "E96") - series.begin());
    inputs.topology = topology;
    return inputs;
}

void BM_KeystrokeToFirstResults(benchmark::State& state) {
    const DesignInputs start;
    const DesignInputs inputs = inE96(static_cast<int>(state.range(0)));
    state.SetLabel(TopologyChoices().at(static_cast<std::size_t>(inputs.topology)));
    const std::string six = firstParts(inputs, "6");
    const std::string sixteen = firstParts(inputs, "16");

    CDesignerDlg dialog;
    fwtest::whenModal([&](CWnd& window) {
        CListCtrl results;
        results.SubclassDlgItem(IDC_RESULTS, &window);
        QWidget* topologyList = fwtest::controlOf(&window, IDC_TOPOLOGY);
        for (int at = start.topology; at < inputs.topology; ++at)
            QTest::keyClick(topologyList, Qt::Key_Down);
        QWidget* seriesList = fwtest::controlOf(&window, IDC_SERIES);
        for (int at = start.series; at < inputs.series; ++at)
            QTest::keyClick(seriesList, Qt::Key_Down);
        QWidget* attenuation = fwtest::controlOf(&window, IDC_ATTENUATION);
        attenuation->setFocus();
        QTest::keyClick(attenuation, Qt::Key_End);
        if (!waitForFirstRow(results, six)) {
            state.SkipWithError("the window never showed the design of 6 dB");
        } else {
            bool sixteenShown = false;
            for (auto _ : state) {
                // "6" becomes "16" with a 1 typed before it, and "6" again with it deleted.
                QTest::keyClick(attenuation, Qt::Key_Home);
                if (sixteenShown)
                    QTest::keyClick(attenuation, Qt::Key_Delete);
                else
                    QTest::keyClick(attenuation, Qt::Key_1);
                sixteenShown = !sixteenShown;
                if (!waitForFirstRow(results, sixteenShown ? sixteen : six)) {
                    state.SkipWithError("the window never showed the design of the key typed");
                    break;
                }
            }
        }
        QTimer::singleShot(0, fwtest::windowOf(&window), [&dialog] { dialog.EndDialog(IDCANCEL); });
    });
    dialog.DoModal();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QApplication> application = fwtest::createApplication(argc, argv);
    for (int topology = 0; topology < static_cast<int>(TopologyChoices().size()); ++topology) {
        const DesignInputs inputs = inE96(topology);
        const std::string six = firstParts(inputs, "6");
        const std::string sixteen = firstParts(inputs, "16");
        if (!six.empty() && !sixteen.empty() && six != sixteen)
            benchmark::RegisterBenchmark("BM_KeystrokeToFirstResults", BM_KeystrokeToFirstResults)
                ->Arg(topology)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(1.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
