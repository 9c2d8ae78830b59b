// SPDX-License-Identifier: MIT
// The stock objects a program selects without creating them.
#include "Wnd.h"

CGdiObject* CDC::SelectStockObject(int nIndex) {
    switch (nIndex) {
        case NULL_PEN: {
            static CPen pen(PS_NULL, 0, 0);
            return SelectObject(&pen);
        }
        case NULL_BRUSH: {
            static CBrush brush;
            static const bool made = brush.CreateStockObject(NULL_BRUSH);
            return made ? SelectObject(&brush) : nullptr;
        }
        default: return nullptr;
    }
}
