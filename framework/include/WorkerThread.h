// SPDX-License-Identifier: MIT
// A thread of the program's own beside the window's, the mutex it shares
// with it and the condition that wakes it, with the C++ library's
// interfaces (std::lock_guard and std::unique_lock take the mutex). The
// shipped Windows programs are built with a C++ runtime that has no threads
// of its own, as its thread library imports what Windows XP lacks; there
// they are the system's: a thread, a critical section and an auto-reset
// event. Everywhere else they are the library's own.
#ifndef FRAMEWORK_WORKERTHREAD_H
#define FRAMEWORK_WORKERTHREAD_H

#include <concepts>
#include <functional>
#include <memory>
#include <mutex>

#if !defined(_WIN32)
#include <condition_variable>
#include <thread>
#endif

namespace fw {

#if defined(_WIN32)

class Mutex {
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    void unlock();

private:
    struct Section;
    std::unique_ptr<Section> m_section;
};

// For one waiting thread at a time: a notification while nobody waits is
// kept for the next wait, so a waiter that checks its condition under the
// mutex misses none.
class ConditionVariable {
public:
    ConditionVariable();
    ~ConditionVariable();
    ConditionVariable(const ConditionVariable&) = delete;
    ConditionVariable& operator=(const ConditionVariable&) = delete;

    void notify_one();
    template <typename Ready>
    void wait(std::unique_lock<Mutex>& lock, Ready ready) {
        while (!ready())
            waitForNotification(lock);
    }

private:
    void waitForNotification(std::unique_lock<Mutex>& lock);
    void* m_event;
};

class Thread {
public:
    Thread() = default;
    template <std::invocable Body>
    explicit Thread(Body body) : Thread(std::function<void()>(std::move(body)), 0) {}
    ~Thread();  // joins a thread not yet joined
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    bool joinable() const { return m_handle != nullptr; }
    void join();

private:
    Thread(std::function<void()> body, int);
    std::unique_ptr<std::function<void()>> m_body;
    void* m_handle = nullptr;
};

#else

using Mutex = std::mutex;
using ConditionVariable = std::condition_variable;
using Thread = std::thread;

#endif

}  // namespace fw

#endif
