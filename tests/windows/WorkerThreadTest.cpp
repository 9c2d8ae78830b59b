// SPDX-License-Identifier: MIT
// The worker thread on the system's own primitives: turns handed back and
// forth between two threads under the mutex, none lost, including a
// notification made before the other thread waits, and a thread left
// unjoined is joined when it goes.
#include "WorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>

TEST(WorkerThread, HandsTurnsBackAndForthWithoutLosingANotification) {
    constexpr int kTurns = 2000;
    fw::Mutex mutex;
    fw::ConditionVariable workerWakes;
    fw::ConditionVariable mainWakes;
    int turn = 0;  // even: the main thread's, odd: the worker's
    long long sum = 0;
    fw::Thread worker([&] {
        std::unique_lock lock(mutex);
        for (int i = 0; i < kTurns; ++i) {
            workerWakes.wait(lock, [&] { return turn % 2 == 1; });
            sum += turn;
            ++turn;
            mainWakes.notify_one();
        }
    });
    {
        std::unique_lock lock(mutex);
        for (int i = 0; i < kTurns; ++i) {
            ++turn;
            // Told while the worker may not wait yet: kept for its next wait.
            workerWakes.notify_one();
            mainWakes.wait(lock, [&] { return turn % 2 == 0; });
        }
    }
    worker.join();
    EXPECT_FALSE(worker.joinable());
    EXPECT_EQ(turn, 2 * kTurns);
    EXPECT_EQ(sum, static_cast<long long>(kTurns) * kTurns);  // 1 + 3 + ... + (2 kTurns - 1)
}

TEST(WorkerThread, AnUnjoinedThreadIsJoinedWhenItGoes) {
    std::atomic<bool> ran = false;
    {
        fw::Thread thread([&ran] { ran = true; });
        EXPECT_TRUE(thread.joinable());
    }
    EXPECT_TRUE(ran);
}
