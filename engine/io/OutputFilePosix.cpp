// SPDX-License-Identifier: MIT
#include "OutputFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary being written, for the interrupt handler, which may only
// call what is safe in a signal handler: a fixed buffer and a flag.
char g_temporary[PATH_MAX];
volatile std::sig_atomic_t g_hasTemporary = 0;

extern "C" void EndOnSignal(int signal) {
    if (g_hasTemporary)
        unlink(g_temporary);
    _exit(128 + signal);
}

void Register(const std::string& temporary) {
    g_hasTemporary = 0;
    if (temporary.size() < sizeof g_temporary) {
        std::memcpy(g_temporary, temporary.c_str(), temporary.size() + 1);
        g_hasTemporary = 1;
    }
}

// The file a path names, its symbolic links followed, relative ones from
// their own folder; the path itself when it is no link or a link is broken.
std::string Followed(std::string path) {
    constexpr int kMaxLinks = 40;  // as the kernel allows
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length <= 0)
            return path;
        target.resize(static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        if (target[0] != '/' && slash != std::string::npos)
            target = path.substr(0, slash + 1) + target;
        path = target;
    }
    return path;
}

// Devices, pipes and the files the process already has open (/dev/stdout,
// /proc/self/fd/1) are written where they are, not replaced.
bool InPlace(const std::string& path, const std::string& target) {
    struct stat status {};
    const bool special = stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
    return special || path.starts_with("/dev/") || path.starts_with("/proc/");
}

std::string Reason(int error) { return error != 0 ? std::strerror(error) : "unknown error"; }

}  // namespace

bool IsWrittenInPlace(const std::string& path) { return InPlace(path, Followed(path)); }

void OutputFile::Open() {
    m_target = Followed(m_path);
    if (InPlace(m_path, m_target)) {
        m_handle = open(m_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (m_handle < 0)
            Fail(Reason(errno));
        return;
    }
    struct stat old {};
    const bool exists = stat(m_target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return Fail(Reason(EISDIR));
    const std::size_t slash = m_target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : m_target.substr(0, slash + 1);
    const std::string name = m_target.substr(folder.size());
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(Reason(errno));
    m_handle = fd;
    m_temporary = temporary;
    Register(m_temporary);
    // The old file's permissions, or those a new file gets under the umask.
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, exists ? old.st_mode & 07777 : 0666 & ~mask) != 0)
        Fail(Reason(errno));
}

void OutputFile::Write(std::string_view text) {
    while (m_problem.empty() && !text.empty()) {
        const ssize_t written = write(static_cast<int>(m_handle), text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Fail(Reason(written < 0 ? errno : ENOSPC));
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string OutputFile::Commit() {
    if (!m_problem.empty())
        return m_problem;
    const int fd = static_cast<int>(m_handle);
    m_handle = -1;
    // Only a file of its own needs its data on the disk before it replaces another.
    if (!m_temporary.empty() && fsync(fd) != 0) {
        const int error = errno;
        close(fd);
        Fail(Reason(error));
        return m_problem;
    }
    if (close(fd) != 0) {
        Fail(Reason(errno));
        return m_problem;
    }
    if (!m_temporary.empty()) {
        if (rename(m_temporary.c_str(), m_target.c_str()) != 0) {
            Fail(Reason(errno));
            return m_problem;
        }
        g_hasTemporary = 0;
        m_temporary.clear();
    }
    return {};
}

void OutputFile::Discard() {
    if (m_handle >= 0)
        close(static_cast<int>(m_handle));
    m_handle = -1;
    if (!m_temporary.empty()) {
        g_hasTemporary = 0;
        unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

void EndCleanlyOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = EndOnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}
