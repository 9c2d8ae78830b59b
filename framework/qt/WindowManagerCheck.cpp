// SPDX-License-Identifier: MIT
#include "WindowManagerCheck.h"

#include "X11Atom.h"

#include <cstdlib>
#include <cstring>

namespace fw {

namespace {

// The window a window's _NET_SUPPORTING_WM_CHECK names, or none.
xcb_window_t checkWindowOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t result = XCB_WINDOW_NONE;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        std::memcpy(&result, xcb_get_property_value(reply), sizeof result);
    std::free(reply);
    return result;
}

}  // namespace

bool windowManagerRunning() {
    xcb_connection_t* connection = toolkitConnection();
    if (connection == nullptr)
        return true;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t atom = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (screen == nullptr || atom == XCB_ATOM_NONE)
        return true;
    // The manager's own window names itself; a stale property left by one
    // that has gone does not.
    const xcb_window_t check = checkWindowOf(connection, screen->root, atom);
    return check != XCB_WINDOW_NONE && checkWindowOf(connection, check, atom) == check;
}

}  // namespace fw
