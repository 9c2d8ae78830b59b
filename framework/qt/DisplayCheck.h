// Whether the toolkit will find a display, asked before it is started, so
// that a program without one can say so instead of aborting in the toolkit.
#ifndef FRAMEWORK_DISPLAYCHECK_H
#define FRAMEWORK_DISPLAYCHECK_H

namespace fw {

// True when a platform other than X11 or Wayland was chosen (-platform or
// QT_QPA_PLATFORM), or when the X server or Wayland compositor it will
// use accepts a connection.
bool displayAvailable(int argc, char** argv);

}  // namespace fw

#endif
