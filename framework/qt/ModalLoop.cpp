// SPDX-License-Identifier: MIT
#include "ModalLoop.h"

#include <QEventLoop>

namespace fw {

int ModalLoop::run() {
    if (!m_ended) {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_loop = nullptr;
    }
    return m_result;
}

void ModalLoop::end(int result) {
    m_result = result;
    m_ended = true;
    if (m_loop)
        m_loop->exit();
}

}  // namespace fw
