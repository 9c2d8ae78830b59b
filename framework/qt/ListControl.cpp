// SPDX-License-Identifier: MIT
#include "ListControl.h"

#include "Controls.h"
#include "DesignControls.h"
#include "DialogControls.h"
#include "ToolkitSetup.h"
#include "WindowHandle.h"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <QHeaderView>

#include <algorithm>

namespace fw {

namespace {

constexpr UINT kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;
constexpr int kHeadingMargin = 12;  // around a heading whose width the column takes

}  // namespace

ReportList::ReportList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(0);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);
    setPalette(systemPalette());
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { selectionMoved(); });
}

// The toolkit makes the first row current when the focus comes; the classic
// list leaves it for the first key, which then selects that row.
void ReportList::focusInEvent(QFocusEvent* event) {
    const bool hadCurrent = currentIndex().isValid();
    QTreeWidget::focusInEvent(event);
    if (!hadCurrent)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

int ReportList::selectedRow() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void ReportList::selectionMoved() {
    const int now = selectedRow();
    const int before = m_selected;
    if (now == before)
        return;
    m_selected = now;
    if (!onStateChange)
        return;
    if (before >= 0)
        onStateChange(before, 0, kSelectedAndFocused);
    if (now >= 0)
        onStateChange(now, kSelectedAndFocused, 0);
}

// Columns are appended; a column given no width takes its heading's.
int ReportList::insertColumn(int column, const QString& heading, bool rightAligned, int width) {
    const int at = columnCount();
    if (column < 0)
        return -1;
    setColumnCount(at + 1);
    headerItem()->setText(at, heading);
    headerItem()->setTextAlignment(at, (rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    m_rightAligned.push_back(rightAligned);
    setColumnWidth(at, width >= 0 ? width : QFontMetrics(header()->font()).horizontalAdvance(heading) + kHeadingMargin);
    return at;
}

// As LVM_DELETEALLITEMS: no row's change of state is told.
void ReportList::deleteAllItems() {
    const QSignalBlocker quiet(selectionModel());
    clear();
    m_selected = -1;
}

int ReportList::insertItem(int row, const QString& text) {
    if (row < 0)
        return -1;
    const int at = std::min(row, topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    insertTopLevelItem(at, item);
    setItemText(at, 0, text);
    // A row inserted before the selection moves it down without a change of state.
    m_selected = selectedRow();
    return at;
}

bool ReportList::setItemText(int row, int column, const QString& text) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr || column < 0 || column >= columnCount())
        return false;
    item->setText(column, text);
    const bool right = m_rightAligned[static_cast<std::size_t>(column)];
    item->setTextAlignment(column, (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return true;
}

QString ReportList::itemText(int row, int column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

int ReportList::nextItem(int after, bool selectedOnly) const {
    for (int row = std::max(after + 1, 0); row < topLevelItemCount(); ++row) {
        if (!selectedOnly || topLevelItem(row)->isSelected())
            return row;
    }
    return -1;
}

// Row -1 stands for every row.
bool ReportList::setItemState(int row, UINT state, UINT mask) {
    if (row < -1 || row >= topLevelItemCount())
        return false;
    for (int at = row < 0 ? 0 : row; at < (row < 0 ? topLevelItemCount() : row + 1); ++at) {
        QTreeWidgetItem* item = topLevelItem(at);
        // One row at a time: selecting a row leaves the others (LVS_SINGLESEL).
        if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED))
            selectionModel()->select(indexFromItem(item),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else if (mask & LVIS_SELECTED)
            item->setSelected(false);
        if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
            setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }
    return true;
}

QWidget* createReportList(const res::DialogItemTemplate& item, QWidget* client) {
    auto* list = new ReportList(client);
    if ((item.style & WS_BORDER) || (item.exStyle & WS_EX_CLIENTEDGE))
        list->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    else
        list->setFrameStyle(QFrame::NoFrame);
    return list;
}

void connectReportList(HWND__& handle, Control& control) {
    const int id = control.id;
    static_cast<ReportList*>(control.widget.data())->onStateChange = [&handle, id](int item, UINT now, UINT before) {
        NMLISTVIEW change{};
        change.hdr = {&handle, static_cast<UINT_PTR>(id), LVN_ITEMCHANGED};
        change.iItem = item;
        change.uNewState = now;
        change.uOldState = before;
        change.uChanged = LVIF_STATE;
        handle.wnd.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&change));
    };
}

}  // namespace fw
