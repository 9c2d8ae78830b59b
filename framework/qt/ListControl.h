// SPDX-License-Identifier: MIT
// The list view in report view: a header of columns over rows of an item
// and its subitems, one row selected at a time (LVS_SINGLESEL). The
// toolkit's tree takes the classic keys itself: Up, Down, Home, End, Page
// Up and Page Down move the selection.
#ifndef FRAMEWORK_LISTCONTROL_H
#define FRAMEWORK_LISTCONTROL_H

#include "AfxTypes.h"

#include <QTreeWidget>

#include <functional>
#include <vector>

namespace fw {

class ReportList final : public QTreeWidget {
public:
    explicit ReportList(QWidget* parent);

    // LVN_ITEMCHANGED: an item's LVIS_SELECTED | LVIS_FOCUSED state changed.
    std::function<void(int item, UINT newState, UINT oldState)> onStateChange;

    int insertColumn(int column, const QString& heading, bool rightAligned, int width);
    int insertItem(int row, const QString& text);
    bool setItemText(int row, int column, const QString& text);
    QString itemText(int row, int column) const;
    int nextItem(int after, bool selectedOnly) const;
    bool setItemState(int row, UINT state, UINT mask);
    void deleteAllItems();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void selectionMoved();
    int selectedRow() const;

    std::vector<bool> m_rightAligned;  // per column
    int m_selected = -1;
};

}  // namespace fw

#endif
