// SPDX-License-Identifier: MIT
// The designer's window in this process, driven with real key events as a
// user at the keyboard would: the fields, the results, Copy, a refused
// value and a change made while a long search runs.
#include "DesignExports.h"
#include "DesignerDlg.h"
#include "DesignerIds.h"
#include "DialogDriver.h"
#include "FrameworkTesting.h"
#include "PadOptions.h"
#include "PadOutput.h"
#include "PadProgram.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

std::string Text(CWnd& wnd, int id) {
    char text[512] = {};
    wnd.GetDlgItemText(id, text, sizeof text);
    return text;
}

CString Cell(CWnd& wnd, int row, int column) {
    CListCtrl list;
    list.SubclassDlgItem(IDC_RESULTS, &wnd);
    return list.GetItemText(row, column);
}

int Rows(CWnd& wnd) {
    CListCtrl list;
    list.SubclassDlgItem(IDC_RESULTS, &wnd);
    return list.GetItemCount();
}

// Until the newest design is shown: its rows, or its problem.
bool Settled(CWnd& wnd) {
    return QTest::qWaitFor([&] { return !Text(wnd, IDC_STATUS).starts_with("Designing..."); }, 60000);
}

void Type(const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key)
        QTest::keyClicks(focused(), QString(QChar(*key)));
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Types the name into the save dialog, in the folder, once it shows, and accepts it.
void AnswerSaveDialog(const QString& directory, const QString& name) {
    QTimer::singleShot(0, [directory, name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return AnswerSaveDialog(directory, name);
        dialog->setDirectory(directory);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->clear();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

TEST(DesignerWindow, OpensOnTheSixDbPiWithItsResultsAtOnce) {
    CDesignerDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        EXPECT_EQ(Text(wnd, IDC_STATUS), "");
        ASSERT_EQ(Rows(wnd), 6);
        EXPECT_STREQ(Cell(wnd, 0, 0), "exact");
        EXPECT_STREQ(Cell(wnd, 1, 1), "R1 36, R2 150");
        EXPECT_TRUE(Text(wnd, IDC_SUMMARY).starts_with("sweep_points: 201; sweep_loss_min_dB: 5.904"))
            << Text(wnd, IDC_SUMMARY);
        EXPECT_EQ(fwtest::focusedControlId(&wnd), IDC_TOPOLOGY);
    });
}

// The T of 10 dB from E96 parts in 0603 chosen from the keyboard: its first
// set is brenloc-pad's, Copy puts brenloc-pad's report on the clipboard
// and Save writes its Touchstone file.
TEST(DesignerWindow, KeyboardChosenTeeIsBrenlocPadsDesign) {
    CDesignerDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        press(Qt::Key_T);  // the topology list: t follows pi
        press(Qt::Key_A, Qt::AltModifier);
        Type("10");
        press(Qt::Key_S, Qt::AltModifier);
        press(Qt::Key_End);  // E192
        press(Qt::Key_Up);   // E96
        press(Qt::Key_I, Qt::AltModifier);
        press(Qt::Key_Down);  // 0402
        press(Qt::Key_Down);  // 0603
        press(Qt::Key_E, Qt::AltModifier);
        Type("1");
        ASSERT_TRUE(Settled(wnd));
        ASSERT_EQ(Text(wnd, IDC_STATUS), "");
        ASSERT_EQ(Rows(wnd), 2);
        EXPECT_STREQ(Cell(wnd, 1, 1), "R1 25.5, R2 34.8, R3 26.1");

        const std::vector<std::string> args = {"design",  "10", "--topology",  "t",  "--series",    "E96",
                                               "--count", "1",  "--tolerance", "1",  "--parasitic", "0603",
                                               "--sweep", "1M", "6G",          "201"};
        TextOutput printed;
        std::vector<std::string> withFile = args;
        withFile.insert(withFile.end(), {"--touchstone", testing::TempDir() + "/window.s2p"});
        ASSERT_EQ(RunProgram(ParseOptions(withFile), printed).message, "");
        // The window asks for the worst case over the series' own 1 %.
        press(Qt::Key_Y, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !AfxGetClipboardText(&wnd).IsEmpty(); }, 5000));
        EXPECT_STREQ(AfxGetClipboardText(&wnd), printed.m_text.c_str());
        EXPECT_EQ(Text(wnd, IDC_SUMMARY), SweepLine(printed.m_text));

        // Save, a name typed without its extension: brenloc-pad's file but
        // for the line naming the program.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        AnswerSaveDialog(folder.path(), QStringLiteral("tee"));
        press(Qt::Key_V, Qt::AltModifier);
        const std::string path = folder.filePath(QStringLiteral("tee.s2p")).toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Text(wnd, IDC_STATUS) == "Saved."; }, 10000));
        std::string saved = FileText(path);
        const std::string by = "! written by brenloc-designer\n";
        ASSERT_NE(saved.find(by), std::string::npos);
        saved.replace(saved.find(by), by.size(), "! written by brenloc-pad\n");
        EXPECT_EQ(saved, FileText(withFile.back()));
    });
}

// The views by Ctrl+Tab: the marker, clicked or typed, reads every curve, a pinned set
// is read beside the chosen one, and the steps page lists brenloc-pad
// steps 10 20's states.
TEST(DesignerWindow, ViewsTakeTheMarkerThePinAndTheSteps) {
    CDesignerDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        press(Qt::Key_Tab, Qt::ControlModifier);
        // A click on the plot puts the marker at the frequency under it: the middle of the sweep.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                click(wnd, IDC_PICTURE);
                return !Text(wnd, IDC_MARKER).empty();
            },
            5000));
        EXPECT_TRUE(Text(wnd, IDC_MARKER).starts_with("2.") || Text(wnd, IDC_MARKER).starts_with("3."))
            << Text(wnd, IDC_MARKER);
        EXPECT_TRUE(Text(wnd, IDC_MARKER_TEXT).starts_with("At " + Text(wnd, IDC_MARKER).substr(0, 3)))
            << Text(wnd, IDC_MARKER_TEXT);
        press(Qt::Key_K, Qt::AltModifier);
        Type("3G");
        const std::string marker = Text(wnd, IDC_MARKER_TEXT);
        EXPECT_TRUE(marker.starts_with("At 3.0")) << marker;
        EXPECT_NE(marker.find("|S21| -5.90"), std::string::npos) << marker;
        EXPECT_NE(marker.find("; exact |S21| -6 dB"), std::string::npos) << marker;
        press(Qt::Key_N, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Text(wnd, IDC_PIN) == "Unpi&n"; }, 5000));
        EXPECT_NE(Text(wnd, IDC_MARKER_TEXT).find("; pinned |S21| -5.90"), std::string::npos);

        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Tab, Qt::ControlModifier);
        CListCtrl states;
        states.SubclassDlgItem(IDC_STATES, &wnd);
        EXPECT_TRUE(states.IsWindowVisible());
        ASSERT_EQ(states.GetItemCount(), 4);
        EXPECT_STREQ(states.GetItemText(3, 0), "1+2");
        EXPECT_STREQ(states.GetItemText(1, 2), "10.069");
    });
}

TEST(DesignerWindow, RefusedValueShowsTheEnginesLineAndNoRows) {
    CDesignerDlg dialog;
    runModal(dialog, [](CWnd& wnd) {
        press(Qt::Key_A, Qt::AltModifier);
        Type("ten");
        ASSERT_TRUE(Settled(wnd));
        EXPECT_EQ(Text(wnd, IDC_STATUS).rfind("Attenuation: 'ten' is not a number", 0), 0u) << Text(wnd, IDC_STATUS);
        EXPECT_EQ(Rows(wnd), 0);
        EXPECT_EQ(Text(wnd, IDC_SUMMARY), "");
    });
}

// A T of E192 values and their combinations takes seconds to search; the
// attenuation typed meanwhile is what the list shows once the window
// settles, and the search it superseded is never shown.
TEST(DesignerWindow, ChangeDuringALongSearchShowsTheNewResult) {
    CDesignerDlg dialog;
    runModal(dialog, [&dialog](CWnd& wnd) {
        press(Qt::Key_T);
        press(Qt::Key_S, Qt::AltModifier);
        press(Qt::Key_End);
        ASSERT_TRUE(Settled(wnd));
        press(Qt::Key_C, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.SearchUnderWay() != 0; }, 5000));
        const unsigned slow = dialog.SearchUnderWay();
        press(Qt::Key_A, Qt::AltModifier);
        Type("20");
        EXPECT_EQ(dialog.SearchUnderWay(), slow);
        EXPECT_EQ(Text(wnd, IDC_STATUS), "Designing... once the search under way ends");
        ASSERT_TRUE(Settled(wnd));
        ASSERT_GT(Rows(wnd), 1);
        EXPECT_EQ(Text(wnd, IDC_STATUS), "");
        DesignInputs in;
        in.topology = 1;
        in.series = 6;
        in.combine = true;
        in.attenuation = "20";
        const DesignOutcome expected = Design(in);
        EXPECT_STREQ(Cell(wnd, 1, 1), expected.rows.at(1).parts.c_str());
        EXPECT_STREQ(Cell(wnd, 0, 1), expected.rows.at(0).parts.c_str());
    });
}

}  // namespace
