// SPDX-License-Identifier: MIT
// How the program ends once its last window is gone and its exit status is
// known.
#ifndef FRAMEWORK_PROCESSEND_H
#define FRAMEWORK_PROCESSEND_H

namespace fw {

// On Wayland, ends the process at once with the given status, after
// flushing the standard streams (and, in a leak-checking build, checking
// for leaks): the toolkit's Wayland teardown can deadlock, its display
// waiting for an event thread that waits for a read the main thread never
// makes. The program keeps no file or state that teardown would save, and
// the compositor frees what a client held when its connection closes. On
// any other platform it returns, and the toolkit ends as usual: on X11 its
// teardown hands what the program put on the clipboard to a clipboard
// manager.
void endIfTeardownCanHang(int status);

// Ends the process at once with the given status, the standard streams
// flushed (and leaks checked in a leak-checking build): for an end from
// inside the event loop, where the dialogs on the stack cannot unwind.
[[noreturn]] void endProcess(int status);

}  // namespace fw

#endif
