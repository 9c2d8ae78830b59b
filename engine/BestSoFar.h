// SPDX-License-Identifier: MIT
// What the standard-part searches share: the best candidates found so far,
// in rank order, with the score a newcomer must beat, and how closely a
// computed bound is held against that score.
#ifndef BRENLOC_ENGINE_BESTSOFAR_H
#define BRENLOC_ENGINE_BESTSOFAR_H

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

// The best `count` candidates offered so far, best first by RanksBefore.
template <class Candidate, bool (*RanksBefore)(const Candidate&, const Candidate&)>
class BestSoFar {
public:
    explicit BestSoFar(int count) : m_count(static_cast<std::size_t>(count)) {}

    void Offer(Candidate c) {
        if (m_list.size() == m_count && !RanksBefore(c, m_list.back()))
            return;
        m_list.insert(std::upper_bound(m_list.begin(), m_list.end(), c, RanksBefore), std::move(c));
        if (m_list.size() > m_count)
            m_list.pop_back();
    }
    // The score a candidate must reach to rank: infinite until the list is full.
    double Threshold() const {
        return m_list.size() == m_count ? m_list.back().score : std::numeric_limits<double>::infinity();
    }
    std::vector<Candidate> Take() { return std::move(m_list); }

private:
    std::size_t m_count;
    std::vector<Candidate> m_list;
};

// A computed bound can sit a few roundings above the true one; a region is
// passed over only when its bound clears the threshold by more than that.
inline bool MayRank(double bound, double threshold) { return bound <= threshold * (1.0 + 1e-9) + 1e-15; }

#endif
