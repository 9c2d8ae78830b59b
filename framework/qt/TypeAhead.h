// SPDX-License-Identifier: MIT
// Keys typed while a dialog opens. The classic window system gives keys to
// the focus window as they are read from the input queue, so a key typed
// just after the one that opens a modal dialog reaches the dialog. The X
// server gives a key to the window with the input focus when it is typed,
// still the owner then; the toolkit takes in every key the server has sent
// before it delivers the first, and drops those for a window that a dialog
// has blocked meanwhile. So keys go to the toolkit here one at a time: the
// next only once the one before has reached a window (and done what it
// does: opened a dialog, say), and none while the focus is on a blocked
// window; the others wait, and are sent again, in their order, to the
// window that has the focus when their turn comes.
#ifndef FRAMEWORK_TYPEAHEAD_H
#define FRAMEWORK_TYPEAHEAD_H

namespace fw {

// For the rest of the run, on X11; nothing on any other platform.
void deliverKeysTypedAhead();

}  // namespace fw

#endif
