#include "DisplayCheck.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fw {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of a toolkit option given as "-name value" or "-name=value".
std::string option(int argc, char** argv, const char* name) {
    const std::string flag = std::string("-") + name;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == flag || arg == "-" + flag) && i + 1 < argc)
            return argv[i + 1];
        for (const std::string& prefix : {flag + "=", "-" + flag + "="}) {
            if (arg.rfind(prefix, 0) == 0)
                return arg.substr(prefix.size());
        }
    }
    return {};
}

bool connectUnix(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return connected;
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

// DISPLAY is [host]:number[.screen]; a local server listens on
// /tmp/.X11-unix/X<number>, abstract or on the file system.
bool x11Reachable(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    const std::string host = display.substr(0, colon);
    const std::string rest = display.substr(colon + 1);
    const std::string number = rest.substr(0, rest.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 5)
        return false;
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        return connectUnix(path, true) || connectUnix(path, false);
    }
    return connectTcp(host, 6000 + std::stoi(number));
}

bool waylandReachable() {
    const std::string name = environment("WAYLAND_DISPLAY");
    if (name.empty())
        return false;
    if (name.front() == '/')
        return connectUnix(name, false);
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && connectUnix(runtime + "/" + name, false);
}

}  // namespace

bool displayAvailable(int argc, char** argv) {
    std::string platform = option(argc, argv, "platform");
    if (platform.empty())
        platform = environment("QT_QPA_PLATFORM");
    std::string display = option(argc, argv, "display");
    if (display.empty())
        display = environment("DISPLAY");
    if (platform.rfind("xcb", 0) == 0)
        return x11Reachable(display);
    if (platform.rfind("wayland", 0) == 0)
        return waylandReachable();
    if (!platform.empty())
        return true;
    return x11Reachable(display) || waylandReachable();
}

}  // namespace fw
