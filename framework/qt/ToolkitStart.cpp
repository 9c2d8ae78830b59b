// SPDX-License-Identifier: MIT
#include "ToolkitStart.h"

#include "StartFailure.h"

#include <QByteArray>
#include <QString>

#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace fw {

namespace {

// While the toolkit starts, its messages are held back: when it fails they
// would only bury the one line that says what to do; when it starts they
// are passed on, but for the notice that XDG_RUNTIME_DIR is unset, which
// every run outside a desktop session would print for nothing.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// The X library writes what a refusing server says straight to stderr:
// while the toolkit starts, stderr goes to a file in memory, passed on when
// the toolkit has started and dropped when it has failed.
class HeldStderr {
public:
    HeldStderr() : m_saved(dup(STDERR_FILENO)), m_held(memfd_create("held-stderr", MFD_CLOEXEC)) {
        if (m_saved >= 0 && m_held >= 0)
            dup2(m_held, STDERR_FILENO);
    }
    ~HeldStderr() { restore(true); }
    HeldStderr(const HeldStderr&) = delete;
    HeldStderr& operator=(const HeldStderr&) = delete;

    // Puts stderr back, passing on what was written meanwhile or not.
    void restore(bool passOn) {
        if (m_saved < 0 || m_held < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        char buffer[4096];
        off_t offset = 0;
        for (ssize_t n; passOn && (n = pread(m_held, buffer, sizeof buffer, offset)) > 0; offset += n) {
            if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(n)) != n)
                break;
        }
        close(m_saved);
        close(m_held);
        m_saved = m_held = -1;
    }

private:
    int m_saved;
    int m_held;
};

const char* startingProgram = nullptr;
std::optional<WaylandState> startingWayland;
HeldStderr* heldStderr = nullptr;
std::vector<HeldMessage> heldMessages;

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        if (heldStderr)
            heldStderr->restore(false);
        reportNoDisplay(startingProgram, startingWayland);
        std::_Exit(1);
    }
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    heldMessages.push_back({type, context.file, context.function, context.category, context.line, text});
}

void passOn(QtMessageHandler handler) {
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        handler(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace

Toolkit::Toolkit(const char* programPath, const PlatformChoice& choice) {
    m_arguments.emplace_back(programPath);
    if (choice.platform && !choice.platform->empty())
        m_arguments.insert(m_arguments.end(), {"-platform", *choice.platform});
    for (std::string& argument : m_arguments)
        m_argv.push_back(argument.data());
    m_argv.push_back(nullptr);
    m_argc = static_cast<int>(m_arguments.size());

    // The font configuration, which the first dialog needs, is read and its
    // caches loaded while the toolkit loads its plugins and connects to
    // the display, instead of after; without a thread the toolkit reads it.
    std::thread fontConfiguration;
    try {
        fontConfiguration = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
    startingProgram = programPath;
    startingWayland = choice.wayland;
    HeldStderr held;
    heldStderr = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdBack);
    m_application = std::make_unique<QApplication>(m_argc, m_argv.data());
    qInstallMessageHandler(previous);
    heldStderr = nullptr;
    held.restore(true);
    passOn(previous);
    if (fontConfiguration.joinable())
        fontConfiguration.join();
}

void reportLine(const char* programPath, const std::string& text) {
    const std::string path = programPath;
    const std::string name = path.substr(path.rfind('/') + 1);
    std::fprintf(stderr, "%s: %s\n", name.c_str(), text.c_str());
}

void reportNoDisplay(const char* programPath, std::optional<WaylandState> wayland) {
    reportLine(programPath, startFailureCause(programPath, wayland));
}

}  // namespace fw
