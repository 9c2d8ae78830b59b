// SPDX-License-Identifier: MIT
// Atoms and windows of the X server the toolkit is connected to.
#ifndef FRAMEWORK_X11ATOM_H
#define FRAMEWORK_X11ATOM_H

#include <xcb/xcb.h>

class QWindow;

namespace fw {

// The atom of an existing name; XCB_ATOM_NONE when the server has none.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

// The toolkit's connection to the X server; nullptr on any other platform.
xcb_connection_t* toolkitConnection();

// The toolkit's top-level window that has the X window id, created and not
// yet destroyed by the toolkit; nullptr when there is none.
QWindow* toolkitWindow(xcb_window_t id);

}  // namespace fw

#endif
