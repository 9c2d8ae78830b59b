// SPDX-License-Identifier: MIT
#include "SearchWorker.h"

#include <utility>

SearchWorker::SearchWorker(std::function<void()> done) : m_done(std::move(done)), m_thread([this] { Run(); }) {}

SearchWorker::~SearchWorker() { Stop(); }

void SearchWorker::Request(unsigned generation, DesignInputs inputs) {
    {
        const std::lock_guard lock(m_mutex);
        m_pending.emplace(generation, std::move(inputs));
    }
    m_wake.notify_one();
}

std::optional<SearchResult> SearchWorker::TakeResult() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_result, std::nullopt);
}

void SearchWorker::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

unsigned SearchWorker::Searching() {
    const std::lock_guard lock(m_mutex);
    return m_searching;
}

void SearchWorker::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_pending; });
        if (m_stopping)
            return;
        auto [generation, inputs] = std::move(*std::exchange(m_pending, std::nullopt));
        m_searching = generation;
        lock.unlock();
        DesignOutcome outcome = Design(inputs);
        lock.lock();
        m_searching = 0;
        if (m_stopping)
            return;
        m_result = SearchResult{generation, std::move(outcome)};
        // Told under the lock, so that Stop cannot end the window between the check and the post.
        m_done();
    }
}
