// SPDX-License-Identifier: MIT
// Hiding a window safely on Wayland.
#ifndef FRAMEWORK_FRAMESETTLE_H
#define FRAMEWORK_FRAMESETTLE_H

class QWidget;

namespace fw {

// On Wayland, waits (for at most 100 ms) until the compositor has answered
// the window's last frame; elsewhere, or when the window is not on screen,
// returns at once. Qt 6.4's Wayland client frees a frame's callback on its
// own thread when the answer comes, outside the lock under which hiding the
// window frees it too: when both happen at once the program aborts in
// libwayland. Once the answer has been handled no callback is left to free
// twice, and none is made until the window paints again.
void settleFrames(QWidget& window);

}  // namespace fw

#endif
