// Start-up benchmark: starts the calculator and the baseline dialog in turn,
// N times each, on the X display in $DISPLAY, and measures for every run the
// time from just before fork/exec to the first paint that the program reports
// (FW_BENCH_FIRST_PAINT=1) and the peak resident memory of the child.
//
//     bench_startup [-n N] CALCULATOR BASELINE
#include <sys/resource.h>
#include <sys/wait.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// Reads the child's stderr until it closes; returns the reported first-paint
// time, or nothing when the child never reported one in time.
std::optional<long long> readFirstPaint(int fd)
{
    std::string output;
    char chunk[4096];
    const long long deadline = monotonicNs() + RUN_TIMEOUT_MS * 1000000LL;
    for (;;) {
        const long long left = (deadline - monotonicNs()) / 1000000;
        if (left <= 0)
            return std::nullopt;
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, static_cast<int>(left)) <= 0)
            return std::nullopt;
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        output.append(chunk, static_cast<std::size_t>(n));
    }
    const std::size_t at = output.find("first-paint-ns ");
    if (at == std::string::npos)
        return std::nullopt;
    return std::atoll(output.c_str() + at + std::strlen("first-paint-ns "));
}

std::optional<Run> runOnce(const char* program)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("FW_BENCH_FIRST_PAINT", "1", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return std::nullopt;
    }
    const std::optional<long long> painted = readFirstPaint(pipeFds[0]);
    close(pipeFds[0]);
    if (!painted)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: no first paint reported or bad exit status\n", program);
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

    // One unmeasured start of each warms the page cache and the X server.
    for (const Series& s : series)
        if (!runOnce(s.program))
            return 1;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which program goes first, so neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            Series& s = series[(round + k) % 2];
            const std::optional<Run> run = runOnce(s.program);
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
