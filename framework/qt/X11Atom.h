// SPDX-License-Identifier: MIT
// Atoms of the X server the toolkit is connected to.
#ifndef FRAMEWORK_X11ATOM_H
#define FRAMEWORK_X11ATOM_H

#include <xcb/xcb.h>

namespace fw {

// The atom of an existing name; XCB_ATOM_NONE when the server has none.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

// The toolkit's connection to the X server; nullptr on any other platform.
xcb_connection_t* toolkitConnection();

}  // namespace fw

#endif
