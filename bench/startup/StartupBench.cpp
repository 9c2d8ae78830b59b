// SPDX-License-Identifier: MIT
// Start-up benchmark: starts the calculator and the baseline dialog in turn,
// N times each, on the X display in $DISPLAY, and measures for every run,
// from outside the program, the time from just before fork/exec to its
// window being mapped and to its first paint, and the peak resident memory
// of the child, and its processor time (user and system, start to end). As an X client of its own it sees the window
// mapped (SubstructureNotify on the root) and then drawn (a Damage object on the window, and the window's pixels no
// longer a single colour, so that a background fill does not count); then it asks the window to close, as a desktop
// does, and checks that the program ends with status 0.
//
//     bench_startup [-n N] [-t RATIO] PROGRAM BASELINE
//
// RATIO is the target for PROGRAM's times against BASELINE's (1.05 unless
// given): the calculator against a plain dialog, or the designer against
// the calculator.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRunTimeoutMs = 20000;

struct Run {
    double mapMs;    // fork/exec to the window mapped
    double paintMs;  // fork/exec to first paint
    double peakMiB;  // maximum resident set size
    double cpuMs;    // user and system time of the whole run
};

// When the window was mapped and when it was first drawn.
struct Shown {
    long long mapped;
    long long painted;
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* raw) {
    return Reply<T>(raw, &std::free);
}

class Display {
public:
    bool open() {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (damage == nullptr || !damage->present)
            return false;
        m_damageEvent = damage->first_event;
        reply(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_protocols = atom("WM_PROTOCOLS");
        m_deleteWindow = atom("WM_DELETE_WINDOW");
        xcb_flush(m_connection);
        return true;
    }

    ~Display() {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    // Waits for the next top-level window to map and draw itself; returns
    // the times of both, and sets window.
    std::optional<Shown> waitForFirstPaint(long long deadline, xcb_window_t& window) {
        window = XCB_WINDOW_NONE;
        xcb_damage_damage_t damage = 0;
        long long mapped = 0;
        while (monotonicNs() < deadline) {
            const Reply<xcb_generic_event_t> event = nextEvent(deadline);
            if (!event)
                return std::nullopt;
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if (map->override_redirect)
                    continue;
                mapped = monotonicNs();
                window = map->window;
                damage = xcb_generate_id(m_connection);
                xcb_damage_create(m_connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                // It may have drawn before the damage object existed.
                if (isDrawn(window))
                    return finish(damage, {mapped, monotonicNs()});
            } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY && window != XCB_WINDOW_NONE) {
                const long long at = monotonicNs();
                xcb_damage_subtract(m_connection, damage, XCB_NONE, XCB_NONE);
                if (isDrawn(window))
                    return finish(damage, {mapped, at});
            }
        }
        return std::nullopt;
    }

    // Asks the window to close, as the desktop's close button does.
    void requestClose(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_protocols;
        message.data.data32[0] = m_deleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char* name) {
        const auto answer = reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return answer ? answer->atom : static_cast<xcb_atom_t>(XCB_NONE);
    }

    Reply<xcb_generic_event_t> nextEvent(long long deadline) {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
                return reply(event);
            const long long left = (deadline - monotonicNs()) / 1000000;
            if (left <= 0 || xcb_connection_has_error(m_connection))
                return reply<xcb_generic_event_t>(nullptr);
            pollfd pfd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&pfd, 1, static_cast<int>(left));
        }
    }

    // Drawn: the window's pixels are not all one colour.
    bool isDrawn(xcb_window_t window) {
        const auto geometry =
            reply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        if (!geometry || geometry->width < 2 || geometry->height < 2)
            return false;
        const auto image = reply(xcb_get_image_reply(m_connection,
                                                     xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                                   0, geometry->width, geometry->height, ~0u),
                                                     nullptr));
        if (!image)
            return false;
        const uint8_t* data = xcb_get_image_data(image.get());
        const int length = xcb_get_image_data_length(image.get());
        const int pixel = std::max(1, image->depth > 16 ? 4 : 2);
        for (int i = pixel; i + pixel <= length; i += pixel) {
            if (std::memcmp(data, data + i, static_cast<std::size_t>(std::min(pixel, 3))) != 0)
                return true;
        }
        return false;
    }

    Shown finish(xcb_damage_damage_t damage, Shown shown) {
        xcb_damage_destroy(m_connection, damage);
        xcb_flush(m_connection);
        return shown;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    uint8_t m_damageEvent = 0;
    xcb_atom_t m_protocols = XCB_NONE;
    xcb_atom_t m_deleteWindow = XCB_NONE;
};

// Waits for the child to end, at most until the deadline.
bool waitForExit(pid_t pid, long long deadline, int& status, rusage& usage) {
    while (monotonicNs() < deadline) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            return true;
        if (done < 0)
            return false;
        usleep(1000);
    }
    return false;
}

std::optional<Run> runOnce(Display& display, const char* program) {
    const long long start = monotonicNs();
    const long long deadline = start + kRunTimeoutMs * 1000000LL;
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own messages would only clutter the table.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return std::nullopt;
    xcb_window_t window = XCB_WINDOW_NONE;
    const std::optional<Shown> shown = display.waitForFirstPaint(deadline, window);
    if (shown)
        display.requestClose(window);
    int status = 0;
    rusage usage{};
    if (!shown || !waitForExit(pid, deadline, status, usage)) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        std::fprintf(stderr, "%s: %s\n", program, shown ? "did not end when asked to close" : "never painted");
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: bad exit status\n", program);
        return std::nullopt;
    }
    const auto since = [start](long long at) { return static_cast<double>(at - start) / 1e6; };
    const auto ms = [](timeval t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return Run{since(shown->mapped), since(shown->painted), static_cast<double>(usage.ru_maxrss) / 1024.0,
               ms(usage.ru_utime) + ms(usage.ru_stime)};
}

const char* nameOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Series {
    const char* program;
    std::vector<double> mapMs;
    std::vector<double> paintMs;
    std::vector<double> peakMiB;
    std::vector<double> cpuMs;
};

}  // namespace

int main(int argc, char** argv) {
    int rounds = 21;
    double target = 1.05;
    bool ownTarget = false;
    int arg = 1;
    for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
        if (std::strcmp(argv[arg], "-n") == 0) {
            rounds = std::max(1, std::atoi(argv[arg + 1]));
        } else if (std::strcmp(argv[arg], "-t") == 0) {
            target = std::atof(argv[arg + 1]);
            ownTarget = true;
        } else {
            break;
        }
    }
    if (argc - arg != 2 || !(target > 0)) {
        std::fprintf(stderr, "usage: %s [-n N] [-t RATIO] PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    Series series[2] = {{argv[arg], {}, {}, {}, {}}, {argv[arg + 1], {}, {}, {}, {}}};
    Display display;
    if (!display.open()) {
        std::fprintf(stderr, "%s: no X display with the Damage extension\n", argv[0]);
        return 1;
    }

    // One unmeasured start of each warms the page cache and the X server.
    for (const Series& s : series)
        if (!runOnce(display, s.program))
            return 1;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which program goes first, so neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            Series& s = series[(round + k) % 2];
            const std::optional<Run> run = runOnce(display, s.program);
            if (!run)
                return 1;
            s.mapMs.push_back(run->mapMs);
            s.paintMs.push_back(run->paintMs);
            s.peakMiB.push_back(run->peakMiB);
            s.cpuMs.push_back(run->cpuMs);
        }
    }

    const auto medians = [&series](std::vector<double> Series::*values) {
        return std::pair(median(series[0].*values), median(series[1].*values));
    };
    const auto [map, baselineMap] = medians(&Series::mapMs);
    const auto [paint, baselinePaint] = medians(&Series::paintMs);
    const auto [memory, baselineMemory] = medians(&Series::peakMiB);
    const auto [cpu, baselineCpu] = medians(&Series::cpuMs);
    std::printf("%d runs each, medians\n\n", rounds);
    std::printf(
        "| program | start to window mapped | start to first paint | peak memory | CPU time of the run |\n"
        "|---|---|---|---|---|\n");
    std::printf("| %s | %.1f ms | %.1f ms | %.1f MiB | %.1f ms |\n", nameOf(series[0].program), map, paint, memory,
                cpu);
    std::printf("| %s | %.1f ms | %.1f ms | %.1f MiB | %.1f ms |\n", nameOf(series[1].program), baselineMap,
                baselinePaint, baselineMemory, baselineCpu);
    // A target of one's own is for the times; the memory's is the calculator's against the plain dialog.
    std::printf("| ratio | %.3f (target <= %.2f) | %.3f (target <= %.2f) | %.3f%s | %.3f |\n", map / baselineMap,
                target, paint / baselinePaint, target, memory / baselineMemory, ownTarget ? "" : " (target <= 1.05)",
                cpu / baselineCpu);
    return 0;
}
