// SPDX-License-Identifier: MIT
#include "WorkerThread.h"

#include <windows.h>

#include <system_error>

namespace fw {

namespace {

[[noreturn]] void failed(const char* what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

DWORD WINAPI runBody(LPVOID body) {
    (*static_cast<std::function<void()>*>(body))();
    return 0;
}

}  // namespace

struct Mutex::Section {
    CRITICAL_SECTION section;
};

Mutex::Mutex() : m_section(std::make_unique<Section>()) { InitializeCriticalSection(&m_section->section); }

Mutex::~Mutex() { DeleteCriticalSection(&m_section->section); }

void Mutex::lock() { EnterCriticalSection(&m_section->section); }

void Mutex::unlock() { LeaveCriticalSection(&m_section->section); }

ConditionVariable::ConditionVariable() : m_event(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
    if (m_event == nullptr)
        failed("CreateEventW");
}

ConditionVariable::~ConditionVariable() { CloseHandle(m_event); }

void ConditionVariable::notify_one() { SetEvent(m_event); }

void ConditionVariable::waitForNotification(std::unique_lock<Mutex>& lock) {
    lock.unlock();
    WaitForSingleObject(m_event, INFINITE);
    lock.lock();
}

Thread::Thread(std::function<void()> body, int) : m_body(std::make_unique<std::function<void()>>(std::move(body))) {
    m_handle = CreateThread(nullptr, 0, runBody, m_body.get(), 0, nullptr);
    if (m_handle == nullptr)
        failed("CreateThread");
}

Thread::~Thread() {
    if (joinable())
        join();
}

void Thread::join() {
    WaitForSingleObject(m_handle, INFINITE);
    CloseHandle(m_handle);
    m_handle = nullptr;
}

}  // namespace fw
