// SPDX-License-Identifier: MIT
#include "ToolkitStart.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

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

const char* startingProgram = nullptr;
std::vector<HeldMessage> heldMessages;

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        reportNoDisplay(startingProgram);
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

Toolkit::Toolkit(const char* programPath, const std::string& platform) {
    m_arguments.emplace_back(programPath);
    if (!platform.empty())
        m_arguments.insert(m_arguments.end(), {"-platform", platform});
    for (std::string& argument : m_arguments)
        m_argv.push_back(argument.data());
    m_argv.push_back(nullptr);
    m_argc = static_cast<int>(m_arguments.size());

    startingProgram = programPath;
    const QtMessageHandler previous = qInstallMessageHandler(holdBack);
    m_application = std::make_unique<QApplication>(m_argc, m_argv.data());
    qInstallMessageHandler(previous);
    passOn(previous);
}

void reportNoDisplay(const char* programPath) {
    const std::string path = programPath;
    const std::string name = path.substr(path.rfind('/') + 1);
    std::fprintf(stderr,
                 "%s: cannot connect to a display (set DISPLAY or WAYLAND_DISPLAY, or start it under Xvfb: "
                 "xvfb-run -a %s)\n",
                 name.c_str(), path.c_str());
}

}  // namespace fw
