// SPDX-License-Identifier: MIT
// The pad designer's window: the pad's fields, a status line, the list of
// the best sets, designed again off the window's thread after every
// change, and the views of the chosen set: its schematic, its response,
// its Smith chart and the step attenuator of the same parts.
#ifndef BRENLOC_DESIGNER_DESIGNERDLG_H
#define BRENLOC_DESIGNER_DESIGNERDLG_H

#include "DesignInputs.h"
#include "Framework.h"
#include "ResponsePlot.h"
#include "SearchWorker.h"

#include <memory>
#include <optional>

// Posted by the worker when a search has finished.
inline constexpr UINT WM_DESIGN_DONE = WM_APP + 1;

class CDesignerDlg : public CDialog {
public:
    CDesignerDlg();

    BOOL OnInitDialog() override;

    enum View { kSchematic, kResponse, kSmith, kSteps };
    // The generation of the search under way off the window's thread; 0 for none.
    unsigned SearchUnderWay() { return m_worker ? m_worker->Searching() : 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

    afx_msg void OnInputChanged();
    afx_msg LRESULT OnDesignDone(WPARAM wParam, LPARAM lParam);
    afx_msg void OnResultsChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnViewChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMarkerChanged();
    afx_msg void OnStepsChanged();
    afx_msg void OnPin();
    afx_msg void OnSave();
    afx_msg void OnCopy();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    DesignInputs ReadInputs();
    void ShowFieldsOf(const DesignInputs& inputs);
    void ShowRows(const DesignOutcome& outcome);
    void ShowSet(int row);
    void ShowView(int view);
    void ShowSteps();
    PlotContent Plot() const;
    int ScaledWidth(int width) const;

    CComboBox m_topology;
    CComboBox m_series;
    CComboBox m_parasitics;
    CButton m_leastLoss;
    CButton m_balanced;
    CButton m_combine;
    CButton m_log;
    CListCtrl m_results;
    CListCtrl m_states;
    CTabCtrl m_views;
    unsigned m_generation = 0;  // of the newest request; older results are dropped
    bool m_ready = false;       // the fields are filled in: changes from here on are the user's
    std::unique_ptr<SearchWorker> m_worker;

    // The design shown and its chosen set's response.
    std::shared_ptr<const DesignResult> m_design;
    int m_row = -1;
    std::optional<SweptResponse> m_response, m_exactResponse, m_pinned;
    int m_marker = -1;
    PlotFrame m_frame;  // where the last response plot put its axes
    bool m_statesColumns = false;
};

#endif
