// A circuit run in many slot orders, each checked: the wrong ones are counted and the first three
// reported as failures with what they gave, so one broken rule does not bury the log in orders.
// The orders are permutations of 0..count-1 (indices into the units a test lays out with
// slotorder::Permute). Under the address sanitizer a share of them runs (seed_share.h).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../../seed_share.h"

namespace slotorder {

// The order as a test names it: its indices one after the other (with spaces between from ten
// units on).
inline std::string OrderName(const std::vector<int>& order) {
    std::string name;
    for (int u : order) name += std::to_string(u) + (order.size() >= 10 ? " " : "");
    return name;
}

// Counts the orders `check` finds wrong (it answers what went wrong, "" where the order runs as
// it should) and reports the first three.
class WrongOrders {
public:
    explicit WrongOrders(std::string what) : what_(std::move(what)) {}
    WrongOrders(const WrongOrders&) = delete;
    WrongOrders& operator=(const WrongOrders&) = delete;
    ~WrongOrders() { EXPECT_EQ(wrong_, 0) << what_; }

    template <class Check>
    void Run(const std::vector<int>& order, Check& check) {
        const std::string why = check(order);
        if (!why.empty() && wrong_++ < 3) ADD_FAILURE() << "order " << OrderName(order) << ": " << why;
    }

private:
    std::string what_;
    int wrong_ = 0;
};

// Runs `check` in every order of `count` units (a share of them under the address sanitizer)
// and answers how many it ran; `what` names the wrong ones in the count's failure.
template <class Check>
int ExpectEveryOrder(int count, Check&& check, std::string what) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    WrongOrders wrong(std::move(what));
    int ran = 0;
    std::size_t k = 0;
    do {
        if (!seedshare::CaseRuns(k++)) continue;
        wrong.Run(order, check);
        ++ran;
    } while (std::next_permutation(order.begin(), order.end()));
    return ran;
}

// The same in `rounds` orders of `count` units drawn from `seed` (where every order would be too
// many), the same on every platform; under the address sanitizer a share of the same orders.
template <class Check>
void ExpectDrawnOrders(int count, int rounds, std::uint32_t seed, Check&& check, std::string what) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 twister(seed);
    WrongOrders wrong(std::move(what));
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = order.size(); k > 1; --k) std::swap(order[k - 1], order[twister() % k]);
        if (seedshare::CaseRuns(static_cast<std::size_t>(round))) wrong.Run(order, check);
    }
}

}  // namespace slotorder
