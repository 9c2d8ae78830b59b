// SPDX-License-Identifier: MIT
#include "DisplayCheck.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fw {

namespace {

// A connected socket, or -1.
int openUnix(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof(address.sun_path))
        return -1;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool connectUnix(const std::string& path, bool abstract) {
    const int fd = openUnix(path, abstract);
    if (fd >= 0)
        close(fd);
    return fd >= 0;
}

// A socket that accepts connections is not yet a compositor, and the
// toolkit would wait for its answer forever: ask it for one round trip
// (wl_display.sync, answered by the new callback's done event). The
// protocol has the server say nothing until asked, so only a time limit
// tells a silent one.
WaylandState askWayland(const std::string& path) {
    const int fd = openUnix(path, false);
    if (fd < 0)
        return WaylandState::NotListening;
    constexpr std::uint32_t kDisplay = 1, kCallback = 2, kSync = 0, kSize = 12;
    const std::uint32_t request[] = {kDisplay, kSize << 16 | kSync, kCallback};
    const timeval timeout{kWaylandAnswerMs / 1000, kWaylandAnswerMs % 1000 * 1000};
    std::uint32_t event[2] = {};
    const bool answered = setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0 &&
                          send(fd, request, sizeof request, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof request) &&
                          recv(fd, event, sizeof event, MSG_WAITALL) == static_cast<ssize_t>(sizeof event) &&
                          (event[0] == kCallback || event[0] == kDisplay);
    close(fd);
    return answered ? WaylandState::Answers : WaylandState::Silent;
}

bool connectTcp(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &results) != 0)
        return false;
    bool connected = false;
    for (const addrinfo* ai = results; ai && !connected; ai = ai->ai_next) {
        const int fd = socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0)
            continue;
        connected = connect(fd, ai->ai_addr, ai->ai_addrlen) == 0;
        close(fd);
    }
    freeaddrinfo(results);
    return connected;
}

}  // namespace

std::string environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<X11Display> parseX11Display(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const std::string rest = display.substr(colon + 1);
    const std::size_t dot = rest.find('.');
    const std::string number = rest.substr(0, dot);
    const std::string screen = dot == std::string::npos ? "0" : rest.substr(dot + 1);
    const auto isNumber = [](const std::string& text) {
        return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!isNumber(number) || !isNumber(screen))
        return std::nullopt;
    return X11Display{display.substr(0, colon), std::stoi(number), std::stoi(screen)};
}

// A local server listens on /tmp/.X11-unix/X<number>, abstract or on the
// file system.
bool x11Reachable(const std::string& display) {
    const std::optional<X11Display> parsed = parseX11Display(display);
    if (!parsed)
        return false;
    if (parsed->host.empty() || parsed->host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(parsed->number);
        return connectUnix(path, true) || connectUnix(path, false);
    }
    return connectTcp(parsed->host, 6000 + parsed->number);
}

WaylandState waylandState() {
    const std::string name = environmentVariable("WAYLAND_DISPLAY");
    if (name.empty())
        return WaylandState::NotNamed;
    if (name.front() == '/')
        return askWayland(name);
    const std::string runtime = environmentVariable("XDG_RUNTIME_DIR");
    return runtime.empty() ? WaylandState::NoRuntimeDir : askWayland(runtime + "/" + name);
}

PlatformChoice platformToStart() {
    const std::string platform = environmentVariable("QT_QPA_PLATFORM");
    const std::string display = environmentVariable("DISPLAY");
    const auto startIf = [](bool reachable) { return reachable ? std::optional<std::string>("") : std::nullopt; };
    if (platform.rfind("xcb", 0) == 0)
        return {startIf(x11Reachable(display)), std::nullopt};
    if (platform.rfind("wayland", 0) == 0) {
        const WaylandState wayland = waylandState();
        return {startIf(wayland == WaylandState::Answers), wayland};
    }
    if (!platform.empty())
        return {"", std::nullopt};
    // Natively on Wayland where a compositor runs, X11 (or XWayland) otherwise.
    const WaylandState wayland = waylandState();
    if (wayland == WaylandState::Answers)
        return {"wayland", wayland};
    if (x11Reachable(display))
        return {"xcb", wayland};
    return {std::nullopt, wayland};
}

}  // namespace fw
