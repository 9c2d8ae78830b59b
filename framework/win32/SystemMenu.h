// SPDX-License-Identifier: MIT
// The CMenu objects that stand for the windows' system menus.
#ifndef FRAMEWORK_WIN32_SYSTEMMENU_H
#define FRAMEWORK_WIN32_SYSTEMMENU_H

#include "Wnd.h"

namespace fw {

class SystemMenu {
public:
    // The one CMenu of that menu, made on first use and kept for the run.
    static CMenu* of(HMENU menu);
};

}  // namespace fw

#endif
