// SPDX-License-Identifier: MIT
// One thread beside the window's that designs what it is last asked for:
// a request made while a search runs waits for it, and any request it
// replaces is dropped unsearched. Each request carries the generation the
// window gave it, so that the window can tell a result it no longer wants.
#ifndef BRENLOC_DESIGNER_SEARCHWORKER_H
#define BRENLOC_DESIGNER_SEARCHWORKER_H

#include "DesignInputs.h"
#include "WorkerThread.h"

#include <functional>
#include <optional>

struct SearchResult {
    unsigned generation = 0;
    DesignOutcome outcome;
};

class SearchWorker {
public:
    // done runs on the worker's thread after each search, until Stop.
    explicit SearchWorker(std::function<void()> done);
    ~SearchWorker();
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    void Request(unsigned generation, DesignInputs inputs);
    // The newest finished result, once; none when there is no new one.
    std::optional<SearchResult> TakeResult();
    // Ends the thread after the search it is in; done is not run again.
    void Stop();
    // The generation of the search under way; 0 when there is none.
    unsigned Searching();

private:
    void Run();

    std::function<void()> m_done;
    fw::Mutex m_mutex;
    fw::ConditionVariable m_wake;
    std::optional<std::pair<unsigned, DesignInputs>> m_pending;
    std::optional<SearchResult> m_result;
    bool m_stopping = false;
    unsigned m_searching = 0;
    fw::Thread m_thread;  // last, so that it starts with the rest in place
};

#endif
