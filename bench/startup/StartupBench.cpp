// Start-up benchmark: starts the calculator and the baseline dialog in turn,
// N times each, on the X display in $DISPLAY, and measures for every run,
// from outside the program, the time from just before fork/exec to the first
// paint of its window, and the peak resident memory of the child. As an X
// client of its own it sees the window mapped (SubstructureNotify on the
// root) and then drawn (a Damage object on the window, and the window's
// pixels no longer a single colour, so that a background fill does not
// count); then it asks the window to close, as a desktop does, and checks
// that the program ends with status 0.
//
//     bench_startup [-n N] CALCULATOR BASELINE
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
#include <vector>

namespace {

constexpr int RUN_TIMEOUT_MS = 20000;

struct Run {
    double startupMs;  // fork/exec to first paint
    double peakMiB;    // maximum resident set size
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* raw)
{
    return Reply<T>(raw, &std::free);
}

class Display {
public:
    bool open()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            return false;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || !damage->present)
            return false;
        damageEvent_ = damage->first_event;
        reply(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        protocols_ = atom("WM_PROTOCOLS");
        deleteWindow_ = atom("WM_DELETE_WINDOW");
        xcb_flush(connection_);
        return true;
    }

    ~Display()
    {
        if (connection_)
            xcb_disconnect(connection_);
    }

    // Waits for the next top-level window to map and draw itself; returns
    // the time it was first drawn, and sets window.
    std::optional<long long> waitForFirstPaint(long long deadline, xcb_window_t& window)
    {
        window = XCB_WINDOW_NONE;
        xcb_damage_damage_t damage = 0;
        while (monotonicNs() < deadline) {
            const Reply<xcb_generic_event_t> event = nextEvent(deadline);
            if (!event)
                return std::nullopt;
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if (map->override_redirect)
                    continue;
                window = map->window;
                damage = xcb_generate_id(connection_);
                xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                // It may have drawn before the damage object existed.
                if (isDrawn(window))
                    return finish(damage, monotonicNs());
            } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY && window != XCB_WINDOW_NONE) {
                const long long at = monotonicNs();
                xcb_damage_subtract(connection_, damage, XCB_NONE, XCB_NONE);
                if (isDrawn(window))
                    return finish(damage, at);
            }
        }
        return std::nullopt;
    }

    // Asks the window to close, as the desktop's close button does.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols_;
        message.data.data32[0] = deleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        const auto answer = reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return answer ? answer->atom : static_cast<xcb_atom_t>(XCB_NONE);
    }

    Reply<xcb_generic_event_t> nextEvent(long long deadline)
    {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
                return reply(event);
            const long long left = (deadline - monotonicNs()) / 1000000;
            if (left <= 0 || xcb_connection_has_error(connection_))
                return reply<xcb_generic_event_t>(nullptr);
            pollfd pfd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&pfd, 1, static_cast<int>(left));
        }
    }

    // Drawn: the window's pixels are not all one colour.
    bool isDrawn(xcb_window_t window)
    {
        const auto geometry = reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (!geometry || geometry->width < 2 || geometry->height < 2)
            return false;
        const auto image = reply(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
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

    long long finish(xcb_damage_damage_t damage, long long at)
    {
        xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
        return at;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    uint8_t damageEvent_ = 0;
    xcb_atom_t protocols_ = XCB_NONE;
    xcb_atom_t deleteWindow_ = XCB_NONE;
};

// Waits for the child to end, at most until the deadline.
bool waitForExit(pid_t pid, long long deadline, int& status, rusage& usage)
{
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

std::optional<Run> runOnce(Display& display, const char* program)
{
    const long long start = monotonicNs();
    const long long deadline = start + RUN_TIMEOUT_MS * 1000000LL;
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
    const std::optional<long long> painted = display.waitForFirstPaint(deadline, window);
    if (painted)
        display.requestClose(window);
    int status = 0;
    rusage usage{};
    if (!painted || !waitForExit(pid, deadline, status, usage)) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        std::fprintf(stderr, "%s: %s\n", program, painted ? "did not end when asked to close" : "never painted");
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: bad exit status\n", program);
        return std::nullopt;
    }
    return Run{static_cast<double>(*painted - start) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

const char* nameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Series {
    const char* program;
    std::vector<double> startupMs;
    std::vector<double> peakMiB;
};

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 21;
    int arg = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        rounds = std::max(1, std::atoi(argv[2]));
        arg = 3;
    }
    if (argc - arg != 2) {
        std::fprintf(stderr, "usage: %s [-n N] CALCULATOR BASELINE\n", argv[0]);
        return 2;
    }
    Series series[2] = {{argv[arg], {}, {}}, {argv[arg + 1], {}, {}}};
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
            s.startupMs.push_back(run->startupMs);
            s.peakMiB.push_back(run->peakMiB);
        }
    }

    const double time[2] = {median(series[0].startupMs), median(series[1].startupMs)};
    const double memory[2] = {median(series[0].peakMiB), median(series[1].peakMiB)};
    std::printf("%d runs each, medians\n\n", rounds);
    std::printf("| program | start to first paint | peak memory |\n|---|---|---|\n");
    for (int i = 0; i < 2; ++i)
        std::printf("| %s | %.1f ms | %.1f MiB |\n", nameOf(series[i].program), time[i], memory[i]);
    std::printf("| ratio | %.3f (target <= 1.15) | %.3f (target <= 1.05) |\n",
                time[0] / time[1], memory[0] / memory[1]);
    return 0;
}
