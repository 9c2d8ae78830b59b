// SPDX-License-Identifier: MIT
// The application object and the dialog the framework tests drive, written
// as a program would write them.
#ifndef TESTS_FRAMEWORK_TESTDIALOG_H
#define TESTS_FRAMEWORK_TESTDIALOG_H

#include "DialogDriver.h"
#include "Framework.h"
#include "TestIds.h"

#include <functional>
#include <vector>

class TestApp : public CWinApp {
public:
    std::vector<UINT> commands;  // what reached the application's map

protected:
    afx_msg void OnHelpCommand() { commands.push_back(ID_HELP); }
    DECLARE_MESSAGE_MAP()
};

TestApp& testApp();

// The application's main window while it lives, as a program's InitInstance
// sets it.
struct MainWindow {
    explicit MainWindow(CWnd& wnd) { testApp().m_pMainWnd = &wnd; }
    ~MainWindow() { testApp().m_pMainWnd = nullptr; }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
};

class TestDlg : public CDialog {
public:
    explicit TestDlg(UINT templateId = IDD_TEST, CWnd* parent = nullptr);

    std::vector<UINT> sysCommands;  // what reached OnSysCommand
    int countClicks = 0;
    INT_PTR nestedResult = 0;
    std::function<void()> onNested;  // runs around the nested dialog
    HICON icon;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon() { return static_cast<HCURSOR>(icon); }
    afx_msg void OnCount() { ++countClicks; }
    afx_msg void OnNested();
    DECLARE_MESSAGE_MAP()
};

#endif
