// SPDX-License-Identifier: MIT
// Hiding a window safely on Wayland.
#ifndef FRAMEWORK_FRAMESETTLE_H
#define FRAMEWORK_FRAMESETTLE_H

class QWidget;

namespace fw {

// To be called just before a window hides for good. On Wayland, waits (for
// at most 100 ms) until the compositor has answered the window's last frame
// and the toolkit's frame thread is done with it; elsewhere, or when the
// window is not on screen, returns at once. Qt 6.4's Wayland client frees a
// frame's callback on that thread when the answer comes, and hiding the
// window frees it too, with no lock between them: when both happen at once
// the program aborts in libwayland. Once the answer has been handled no
// callback is left to free twice, and none is made until the window paints
// again.
void settleFrames(QWidget& window);

}  // namespace fw

#endif
