// SPDX-License-Identifier: MIT
// Plays a program's keyboard scenario (ScenarioTarget.h) on its window in
// this process, on the Qt layer, with real key events, and reports what it
// sees after every key; with a folder given, it also saves the client area before each run's
// last key there, as RUN.ppm.
//
//     keyboard_scenario [--x11] [CAPTURE_FOLDER]
//
// It plays the runs without keys typed ahead on the offscreen platform,
// each key sent to the widget with the focus. With --x11 it plays the runs
// with keys typed ahead instead, on the X server of DISPLAY, every key typed
// through the server (xdotool), which gives it to the window with the input
// focus when it is typed, as it does a user's.
#include "FrameworkTesting.h"
#include "ScenarioTarget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>

namespace {

// Let the key's effects (focus, new windows, menus) settle before looking;
// through the X server, round trips to it too.
constexpr int kSettleMs = 30;
constexpr int kX11SettleMs = 150;

bool onX11 = false;

int settleMs() { return onX11 ? kX11SettleMs : kSettleMs; }

const char* xdotoolName(Key key) {
    static const char* const names[] = {"Tab",    "shift+Tab", "Up",     "Down",      "Left",     "Right",
                                        "Return", "space",     "Escape", "alt+space", "alt+F4",   "1",
                                        "6",      "0",         "a",      "e",         "Home",     "End",
                                        "Prior",  "Next",      "F4",     "alt+Down",  "ctrl+Tab", "ctrl+shift+Tab",
                                        "alt+a",  "alt+e",     "alt+r",  "alt+s",     "alt+t"};
    return names[static_cast<int>(key)];
}

void sendKey(Key key) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr)
        target = QApplication::focusWidget();
    if (target == nullptr)
        target = fwtest::activeModalDialog();
    if (target == nullptr)
        return;
    switch (key) {
        case Key::Tab: QTest::keyClick(target, Qt::Key_Tab); break;
        case Key::ShiftTab: QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Key::Up: QTest::keyClick(target, Qt::Key_Up); break;
        case Key::Down: QTest::keyClick(target, Qt::Key_Down); break;
        case Key::Left: QTest::keyClick(target, Qt::Key_Left); break;
        case Key::Right: QTest::keyClick(target, Qt::Key_Right); break;
        case Key::Enter: QTest::keyClick(target, Qt::Key_Return); break;
        case Key::Space: QTest::keyClick(target, Qt::Key_Space); break;
        case Key::Escape: QTest::keyClick(target, Qt::Key_Escape); break;
        case Key::AltSpace: QTest::keyClick(target, Qt::Key_Space, Qt::AltModifier); break;
        case Key::AltF4: QTest::keyClick(target, Qt::Key_F4, Qt::AltModifier); break;
        case Key::Digit1: QTest::keyClick(target, Qt::Key_1); break;
        case Key::Digit6: QTest::keyClick(target, Qt::Key_6); break;
        case Key::Digit0: QTest::keyClick(target, Qt::Key_0); break;
        case Key::LetterA: QTest::keyClick(target, Qt::Key_A); break;
        case Key::LetterE: QTest::keyClick(target, Qt::Key_E); break;
        case Key::Home: QTest::keyClick(target, Qt::Key_Home); break;
        case Key::End: QTest::keyClick(target, Qt::Key_End); break;
        case Key::PageUp: QTest::keyClick(target, Qt::Key_PageUp); break;
        case Key::PageDown: QTest::keyClick(target, Qt::Key_PageDown); break;
        case Key::F4: QTest::keyClick(target, Qt::Key_F4); break;
        case Key::AltDown: QTest::keyClick(target, Qt::Key_Down, Qt::AltModifier); break;
        case Key::CtrlTab: QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier); break;
        case Key::CtrlShiftTab:
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case Key::AltA: QTest::keyClick(target, Qt::Key_A, Qt::AltModifier); break;
        case Key::AltE: QTest::keyClick(target, Qt::Key_E, Qt::AltModifier); break;
        case Key::AltR: QTest::keyClick(target, Qt::Key_R, Qt::AltModifier); break;
        case Key::AltS: QTest::keyClick(target, Qt::Key_S, Qt::AltModifier); break;
        case Key::AltT: QTest::keyClick(target, Qt::Key_T, Qt::AltModifier); break;
    }
}

Observation observe() {
    Observation seen;
    const std::vector<CWnd*> modals = fwtest::runningModalWnds();
    for (CWnd* wnd : modals) {
        if (const QWidget* window = fwtest::windowOf(wnd); window && window->isVisible())
            seen.windows.push_back(window->windowTitle().toStdString());
    }
    if (!modals.empty()) {
        seen.focusId = fwtest::focusedControlId(modals.back());
        for (CWnd* wnd : modals) {
            const QMenu* menu = fwtest::systemMenuPopup(wnd);
            if (menu == nullptr || !menu->isVisible())
                continue;
            const std::vector<std::string> items = fwtest::menuItems(menu);
            seen.menu.insert(seen.menu.end(), items.begin(), items.end());
        }
        CWnd* window = modals.front();
        for (int id : notedFields()) {
            char text[256];
            window->GetDlgItemText(id, text, sizeof text);
            seen.notes.emplace_back(text);
        }
        for (int id : droppedLists()) {
            const auto* combo = qobject_cast<const QComboBox*>(fwtest::controlOf(window, id));
            if (combo && combo->view()->isVisible())
                seen.notes.push_back("list " + std::to_string(id) + " open");
        }
    }
    return seen;
}

QString captureDir;

// The client area as drawn, for the pixel comparison with the dialog manager.
void capture(CWnd& window, const char* run) {
    if (captureDir.isEmpty())
        return;
    fwtest::clientOf(&window)
        ->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB888)
        .save(captureDir + QLatin1Char('/') + QLatin1String(run) + QStringLiteral(".ppm"), "PPM");
}

void reportFields(CWnd& window) {
    for (int id : reportedFields()) {
        char text[256];
        window.GetDlgItemText(id, text, sizeof text);
        reportField(id, text);
    }
}

// Types keys through the X server, each but the first typed ahead.
void typeKeys(const std::vector<Key>& keys) {
    QStringList arguments = {QStringLiteral("key"), QStringLiteral("--delay"), QString::number(kTypeAheadMs)};
    for (Key key : keys)
        arguments.append(QLatin1String(xdotoolName(key)));
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// Sends the run's keys one at a time (those typed ahead with the key before
// them) from the event loop, so that they go on inside the nested loops the
// keys open; each next key is queued before the current one is sent.
void playFrom(CWnd& window, const KeyRun& run, std::size_t at) {
    if (at >= run.keys.size())
        return;
    std::size_t last = at;
    while (isTypedAhead(run, last + 1))
        ++last;
    const std::vector<Key> keys(run.keys.begin() + static_cast<std::ptrdiff_t>(at),
                                run.keys.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    QWidget* context = fwtest::windowOf(&window);
    if (last + 1 == run.keys.size()) {
        capture(window, run.name);
        reportFields(window);
    } else {
        const Key key = keys.back();
        QTimer::singleShot(settleMs() / 2, context, [key] { reportStep(keyName(key), observe()); });
        QTimer::singleShot(settleMs(), context, [&window, &run, last] { playFrom(window, run, last + 1); });
    }
    if (onX11) {
        typeKeys(keys);
        return;
    }
    for (Key key : keys)
        sendKey(key);
}

}  // namespace

int main(int argc, char** argv) {
    int next = 1;
    onX11 = argc > next && std::strcmp(argv[next], "--x11") == 0;
    next += onX11 ? 1 : 0;
    qputenv("QT_QPA_PLATFORM", onX11 ? "xcb" : "offscreen");
    int toolkitArgc = 1;
    const std::unique_ptr<QApplication> application = fwtest::createApplication(toolkitArgc, argv);
    if (argc > next)
        captureDir = QString::fromLocal8Bit(argv[next]);
    for (const KeyRun& run : keyboardScenario()) {
        if (run.typedAhead.empty() == onX11)
            continue;
        reportRun(run.name);
        ScenarioDialog dialog;
        AfxGetApp()->m_pMainWnd = &dialog;
        bool ended = true;
        fwtest::whenModal([&](CWnd& window) {
            reportStep("start", observe());
            playFrom(window, run, 0);
            // Whatever the run leaves open is closed after its last key.
            QTimer::singleShot(settleMs() * static_cast<int>(run.keys.size() + 2), fwtest::windowOf(&window),
                               [&dialog, &ended] {
                                   ended = false;
                                   dialog.EndDialog(IDCANCEL);
                               });
        });
        dialog.DoModal();
        AfxGetApp()->m_pMainWnd = nullptr;
        reportEnd(ended);
    }
    return 0;
}
