// SPDX-License-Identifier: MIT
// A dialog's modal loop: it runs until the dialog ends, and does not start
// at all when the dialog ended before (in WM_INITDIALOG, say).
#ifndef FRAMEWORK_MODALLOOP_H
#define FRAMEWORK_MODALLOOP_H

class QEventLoop;

namespace fw {

class ModalLoop {
public:
    // Runs the loop unless the dialog has ended; the dialog's result.
    int run();
    void end(int result);
    bool ended() const { return m_ended; }

private:
    QEventLoop* m_loop = nullptr;
    bool m_ended = false;
    int m_result = 0;
};

}  // namespace fw

#endif
