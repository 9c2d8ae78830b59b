// SPDX-License-Identifier: MIT
#include "DesignerDlg.h"

#include "DesignerIds.h"

#include <string>

namespace {

struct ColumnSpec {
    const char* heading;
    int format;
    int width;
};

constexpr ColumnSpec kColumns[] = {
    {"Set", LVCFMT_LEFT, 40},         {"Parts", LVCFMT_LEFT, 190},       {"Loss dB", LVCFMT_RIGHT, 70},
    {"Error dB", LVCFMT_RIGHT, 70},   {"RL in dB", LVCFMT_RIGHT, 65},    {"RL out dB", LVCFMT_RIGHT, 65},
    {"Worst-case loss dB", LVCFMT_LEFT, 130},
};

constexpr int kEdits[] = {IDC_ATTENUATION, IDC_ZIN,   IDC_ZOUT,   IDC_WAYS,  IDC_FREQUENCY,
                          IDC_TOLERANCE,   IDC_POWER, IDC_RATING, IDC_COUNT};

void Enable(CWnd* dialog, int id, bool enable) {
    CDialogItem item;
    if (item.SubclassDlgItem(id, dialog))
        item.EnableWindow(enable);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDesignerDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_TOPOLOGY, &CDesignerDlg::OnInputChanged)
    ON_CBN_SELCHANGE(IDC_SERIES, &CDesignerDlg::OnInputChanged)
    ON_BN_CLICKED(IDC_LEAST_LOSS, &CDesignerDlg::OnInputChanged)
    ON_BN_CLICKED(IDC_BALANCED, &CDesignerDlg::OnInputChanged)
    ON_BN_CLICKED(IDC_COMBINE, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_ATTENUATION, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_ZIN, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_ZOUT, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_WAYS, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_FREQUENCY, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_TOLERANCE, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_POWER, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_RATING, &CDesignerDlg::OnInputChanged)
    ON_EN_CHANGE(IDC_COUNT, &CDesignerDlg::OnInputChanged)
    ON_MESSAGE(WM_DESIGN_DONE, &CDesignerDlg::OnDesignDone)
END_MESSAGE_MAP()

CDesignerDlg::CDesignerDlg() : CDialog(IDD_DESIGNER) {}

void CDesignerDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOPOLOGY, m_topology);
    DDX_Control(pDX, IDC_SERIES, m_series);
    DDX_Control(pDX, IDC_LEAST_LOSS, m_leastLoss);
    DDX_Control(pDX, IDC_BALANCED, m_balanced);
    DDX_Control(pDX, IDC_COMBINE, m_combine);
    DDX_Control(pDX, IDC_RESULTS, m_results);
}

BOOL CDesignerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const DesignInputs start;
    for (const std::string& name : TopologyChoices())
        m_topology.AddString(name.c_str());
    m_topology.SetCurSel(start.topology);
    for (const std::string& name : SeriesChoices())
        m_series.AddString(name.c_str());
    m_series.SetCurSel(start.series);
    SetDlgItemText(IDC_ATTENUATION, start.attenuation.c_str());
    SetDlgItemText(IDC_ZIN, start.zin.c_str());
    SetDlgItemText(IDC_ZOUT, start.zout.c_str());
    SetDlgItemText(IDC_WAYS, start.ways.c_str());
    SetDlgItemText(IDC_FREQUENCY, start.frequency.c_str());
    SetDlgItemText(IDC_COUNT, start.count.c_str());

    m_results.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column)
        m_results.InsertColumn(column, kColumns[column].heading, kColumns[column].format, kColumns[column].width);

    // The window lives until DoModal returns, and OnCancel stops the worker before it ends.
    m_worker = std::make_unique<SearchWorker>([this] { PostMessage(WM_DESIGN_DONE); });
    m_ready = true;
    OnInputChanged();
    return TRUE;
}

void CDesignerDlg::OnCancel() {
    if (m_worker)
        m_worker->Stop();
    CDialog::OnCancel();
}

DesignInputs CDesignerDlg::ReadInputs() {
    const auto text = [this](int id) {
        char buffer[256] = {};
        GetDlgItemText(id, buffer, sizeof buffer);
        return std::string(buffer);
    };
    DesignInputs in;
    in.topology = m_topology.GetCurSel();
    in.series = m_series.GetCurSel();
    in.attenuation = text(IDC_ATTENUATION);
    in.leastLoss = m_leastLoss.GetCheck() == BST_CHECKED;
    in.zin = text(IDC_ZIN);
    in.zout = text(IDC_ZOUT);
    in.ways = text(IDC_WAYS);
    in.frequency = text(IDC_FREQUENCY);
    in.balanced = m_balanced.GetCheck() == BST_CHECKED;
    in.combine = m_combine.GetCheck() == BST_CHECKED;
    in.tolerance = text(IDC_TOLERANCE);
    in.power = text(IDC_POWER);
    in.rating = text(IDC_RATING);
    in.count = text(IDC_COUNT);
    return in;
}

void CDesignerDlg::ShowFieldsOf(int topology) {
    const TopologyFields fields = FieldsOf(topology);
    Enable(this, IDC_ZOUT, fields.zout);
    Enable(this, IDC_WAYS, fields.ways);
    Enable(this, IDC_FREQUENCY, fields.frequency);
    m_balanced.EnableWindow(fields.balanced);
    Enable(this, IDC_ATTENUATION, m_leastLoss.GetCheck() != BST_CHECKED);
}

// Every change asks for a new design; until it comes, the list says that
// what it shows is no longer current.
void CDesignerDlg::OnInputChanged() {
    if (!m_ready)
        return;
    const DesignInputs inputs = ReadInputs();
    ShowFieldsOf(inputs.topology);
    ++m_generation;
    m_results.DeleteAllItems();
    SetDlgItemText(IDC_STATUS, "Designing...");
    m_worker->Request(m_generation, inputs);
}

LRESULT CDesignerDlg::OnDesignDone(WPARAM, LPARAM) {
    std::optional<SearchResult> result = m_worker->TakeResult();
    if (result && result->generation == m_generation)
        ShowRows(result->outcome);
    return 0;
}

void CDesignerDlg::ShowRows(const DesignOutcome& outcome) {
    m_results.DeleteAllItems();
    if (!outcome.problem.empty()) {
        SetDlgItemText(IDC_STATUS, outcome.problem.c_str());
        return;
    }
    for (int i = 0; i < static_cast<int>(outcome.rows.size()); ++i) {
        const ResultRow& row = outcome.rows[static_cast<std::size_t>(i)];
        m_results.InsertItem(i, row.set.c_str());
        const std::string* cells[] = {&row.parts,    &row.loss,      &row.error,
                                      &row.returnIn, &row.returnOut, &row.worstLoss};
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
            m_results.SetItemText(i, column + 1, cells[column]->c_str());
    }
    SetDlgItemText(IDC_STATUS, "");
}
