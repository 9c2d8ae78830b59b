// SPDX-License-Identifier: MIT
// What an icon handle stands for: the decoded images of one icon group.
#ifndef FRAMEWORK_ICONHANDLE_H
#define FRAMEWORK_ICONHANDLE_H

#include "AfxTypes.h"

#include <QIcon>

struct HICON__ {
    QIcon icon;
};

namespace fw {

// The icon group of the program's resources; shared, one handle per id,
// valid until the QApplication goes. nullptr when there is no such icon.
HICON loadIconResource(UINT id);
// The icon of a handle the program passed in; a null icon for nullptr.
QIcon iconOf(HICON icon);

}  // namespace fw

#endif
