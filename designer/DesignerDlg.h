// SPDX-License-Identifier: MIT
// The pad designer's window: the pad's fields, a status line and the list
// of the best sets, designed again off the window's thread after every
// change.
#ifndef BRENLOC_DESIGNER_DESIGNERDLG_H
#define BRENLOC_DESIGNER_DESIGNERDLG_H

#include "DesignInputs.h"
#include "Framework.h"
#include "SearchWorker.h"

#include <memory>

// Posted by the worker when a search has finished.
inline constexpr UINT WM_DESIGN_DONE = WM_APP + 1;

class CDesignerDlg : public CDialog {
public:
    CDesignerDlg();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

    afx_msg void OnInputChanged();
    afx_msg LRESULT OnDesignDone(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    DesignInputs ReadInputs();
    void ShowFieldsOf(int topology);
    void ShowRows(const DesignOutcome& outcome);

    CComboBox m_topology;
    CComboBox m_series;
    CButton m_leastLoss;
    CButton m_balanced;
    CButton m_combine;
    CListCtrl m_results;
    unsigned m_generation = 0;  // of the newest request; older results are dropped
    bool m_ready = false;       // the fields are filled in: changes from here on are the user's
    std::unique_ptr<SearchWorker> m_worker;
};

#endif
