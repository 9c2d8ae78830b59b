// SPDX-License-Identifier: MIT
#include "WindowManagerCheck.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace fw {

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply)
        atom = reply->atom;
    std::free(reply);
    return atom;
}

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
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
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
