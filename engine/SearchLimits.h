// SPDX-License-Identifier: MIT
// How much work a standard-part search may do, and whom it tells, now and
// then, how far it has come. The searches keep only what they rank, so
// their memory is bounded; the budget bounds their time.
#ifndef BRENLOC_ENGINE_SEARCHLIMITS_H
#define BRENLOC_ENGINE_SEARCHLIMITS_H

#include <functional>
#include <stdexcept>
#include <string>

// Sets and boxes of sets weighed, each one bound or score worked out.
inline constexpr long long kDefaultSearchBudget = 500'000'000;

struct SearchLimits {
    long long budget = kDefaultSearchBudget;
    // Told every so often how far the run has come ("12 million sets
    // weighed", "row 200 of 1000"); may be empty.
    std::function<void(const std::string& status)> progress;
};

// A search stopped at its budget, before it could prove which sets rank.
class SearchBudgetExceeded : public std::runtime_error {
public:
    explicit SearchBudgetExceeded(long long budget)
        : std::runtime_error("the search for standard parts needs more than " + std::to_string(budget) +
                             " sets weighed (--search-budget N allows more)") {}
};

#endif
