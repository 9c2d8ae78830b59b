// SPDX-License-Identifier: MIT
#include "StartFailure.h"

#include "DisplayCheck.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <sys/mman.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace fw {

namespace {

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string joined(const std::vector<std::string>& words) {
    std::string result;
    for (const std::string& word : words)
        result += (result.empty() ? "" : ", ") + word;
    return result;
}

// What an X server answers a connection.
struct X11Answer {
    bool accepted = false;
    std::string refusal;  // the server's reason when it did not accept
    int screens = 0;
};

// libxcb writes a refusing server's reason to stderr itself: it is caught
// there, in a file in memory, and made one line.
X11Answer askX11Server(const std::string& display) {
    const int caught = memfd_create("x11-refusal", MFD_CLOEXEC);
    const int saved = dup(STDERR_FILENO);
    if (caught >= 0 && saved >= 0)
        dup2(caught, STDERR_FILENO);
    X11Answer answer;
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    answer.accepted = xcb_connection_has_error(connection) == 0;
    if (answer.accepted)
        answer.screens = xcb_setup_roots_length(xcb_get_setup(connection));
    xcb_disconnect(connection);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (caught >= 0) {
        char text[512];
        const ssize_t length = pread(caught, text, sizeof text, 0);
        close(caught);
        for (ssize_t i = 0; i < length; ++i)
            answer.refusal += std::isspace(static_cast<unsigned char>(text[i])) ? ' ' : text[i];
        const std::size_t end = answer.refusal.find_last_not_of(' ');
        answer.refusal.erase(end == std::string::npos ? 0 : end + 1);
    }
    return answer;
}

bool refusesAuthorisation(const std::string& reason) {
    const std::string words = lowered(reason);
    return words.find("authori") != std::string::npos || words.find("protocol") != std::string::npos ||
           words.find("cookie") != std::string::npos;
}

std::string x11Cause(const std::string& display) {
    if (display.empty())
        return "DISPLAY is not set";
    const std::optional<X11Display> parsed = parseX11Display(display);
    const std::string where = "DISPLAY=" + display;
    if (!parsed)
        return where + " names no X display ([host]:number[.screen])";
    if (!x11Reachable(display))
        return "no X server answers on " + where;
    const X11Answer answer = askX11Server(display);
    if (!answer.accepted && refusesAuthorisation(answer.refusal))
        return "the X server on " + where + " refused authorisation (" + answer.refusal +
               "): XAUTHORITY must name a file with its cookie";
    if (!answer.accepted)
        return "the X server on " + where + " refused the connection" +
               (answer.refusal.empty() ? "" : " (" + answer.refusal + ")");
    if (parsed->screen >= answer.screens)
        return "the X server on " + where + " has no screen " + std::to_string(parsed->screen) + " (it has " +
               std::to_string(answer.screens) + ")";
    return "the toolkit could not start on the X server of " + where;
}

std::string waylandCause(WaylandState state) {
    const std::string where = "WAYLAND_DISPLAY=" + environmentVariable("WAYLAND_DISPLAY");
    switch (state) {
        case WaylandState::NotNamed: return "WAYLAND_DISPLAY is not set";
        case WaylandState::NoRuntimeDir:
            return "XDG_RUNTIME_DIR is not set, which the relative " + where +
                   " needs to name a socket (give its full path, or set XDG_RUNTIME_DIR)";
        case WaylandState::NotListening:
        case WaylandState::Silent: return "no Wayland compositor answers on " + where;
        case WaylandState::Answers: break;
    }
    return "the toolkit could not start on the Wayland compositor of " + where;
}

// The keys of the platform plugins the toolkit can load, from the folders
// it looks in.
std::vector<std::string> installedPlatforms() {
    QStringList folders = {QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    const QString extra = QString::fromLocal8Bit(environmentVariable("QT_PLUGIN_PATH"));
    folders += extra.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    std::vector<std::string> keys;
    for (const QString& folder : folders) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        for (const QString& file : platforms.entryList(QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(platforms.filePath(file)).metaData();
            for (const auto& key :
                 metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray()) {
                const std::string name = lowered(key.toString().toStdString());
                if (!name.empty() && std::find(keys.begin(), keys.end(), name) == keys.end())
                    keys.push_back(name);
            }
        }
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The plugins QT_QPA_PLATFORM asks for, in order: a list separated by
// semicolons, each name with its options after a colon.
std::vector<std::string> requestedPlatforms(const std::string& variable) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= variable.size()) {
        const std::size_t end = std::min(variable.find(';', start), variable.size());
        const std::string entry = variable.substr(start, end - start);
        if (const std::string name = lowered(entry.substr(0, entry.find(':'))); !name.empty())
            names.push_back(name);
        start = end + 1;
    }
    return names;
}

}  // namespace

std::string startFailureCause(const std::string& programPath, std::optional<WaylandState> wayland) {
    const auto state = [&] { return wayland ? *wayland : waylandState(); };
    const std::string hint =
        " (set DISPLAY or WAYLAND_DISPLAY, or start it under Xvfb: xvfb-run -a " + programPath + ")";
    const std::string variable = environmentVariable("QT_QPA_PLATFORM");
    const std::vector<std::string> requested = requestedPlatforms(variable);
    const std::string display = environmentVariable("DISPLAY");
    if (!requested.empty()) {
        const std::vector<std::string> installed = installedPlatforms();
        const auto known = std::find_first_of(requested.begin(), requested.end(), installed.begin(), installed.end());
        if (known == requested.end())
            return "QT_QPA_PLATFORM=" + variable +
                   " names no installed platform plugin (installed: " + joined(installed) + ")";
        if (known->rfind("xcb", 0) == 0)
            return x11Cause(display) + (display.empty() ? hint : "");
        if (known->rfind("wayland", 0) == 0)
            return waylandCause(state());
        return "the toolkit could not start its " + *known + " platform plugin";
    }
    // The program's own choice: Wayland where a compositor answers, else X11.
    const std::string waylandName = environmentVariable("WAYLAND_DISPLAY");
    if (display.empty() && waylandName.empty())
        return "no display is set" + hint;
    if (display.empty())
        return waylandCause(state());
    if (!waylandName.empty()) {
        if (const WaylandState found = state(); found != WaylandState::Answers)
            return waylandCause(found) + ", and " + x11Cause(display);
    }
    return x11Cause(display);
}

std::string x11FallbackNotice() {
    return "no Wayland compositor answers on WAYLAND_DISPLAY=" + environmentVariable("WAYLAND_DISPLAY") + " within " +
           std::to_string(kWaylandAnswerMs) +
           " ms: starting on the X server of DISPLAY=" + environmentVariable("DISPLAY");
}

}  // namespace fw
