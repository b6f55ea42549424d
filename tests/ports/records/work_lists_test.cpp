// The shared work lists: one way of addressing them, by list position 1..n, and the game's exchange
// sort, whose order among equal keys callers depend on.
#include "ports/records/work_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace kav {
namespace {

TEST(WorkList, IsAddressedByPositionOneToItsSizeAndRefusesAnyOther)
{
    WorkList<100> list;
    list.At(1) = 7;
    list.At(100) = 9;
    EXPECT_EQ(list.At(1), 7);
    EXPECT_EQ(list.At(100), 9);
    for (long long p : {0LL, -1LL, 101LL, 70000LL}) EXPECT_THROW(list.At(p), IndexError) << p;
    EXPECT_THROW(WorkList<200>{}.At(201), IndexError);
    EXPECT_NO_THROW(WorkList<200>{}.At(200));
}

// Each case: the entries' keys in list order, the order wanted, and where the entries end (by
// their first position). The first two cases show the sort is not a stable one.
TEST(ExchangeSort, OrdersAsItsExchangesFallNotStably)
{
    struct Case {
        std::vector<int> keys;
        bool smallestFirst;
        std::vector<int> endsAs;
    };
    const Case cases[] = {
        {{1, 2, 2, 1}, true, {1, 4, 3, 2}},  // a stable sort would give 1, 4, 2, 3
        {{5, 5, 7}, false, {3, 2, 1}},       // equal keys end in reverse
        {{3, 1, 2}, true, {2, 3, 1}},
        {{4}, true, {1}},
        {{}, true, {}},
    };
    for (const Case& c : cases) {
        WorkList<100> list;
        const int n = static_cast<int>(c.keys.size());
        for (int p = 1; p <= n; ++p) list.At(p) = static_cast<int16_t>(p);
        list.At(n + 1) = 99;  // beyond the sorted positions: left alone
        const auto key = [&c](int16_t entry) { return c.keys[static_cast<std::size_t>(entry - 1)]; };
        const int counter = ExchangeSort(list, 1, n, [&](int16_t a, int16_t b) {
            return c.smallestFirst ? key(a) < key(b) : key(a) > key(b);
        });
        std::vector<int> order;
        for (int p = 1; p <= n; ++p) order.push_back(list.At(p));
        EXPECT_EQ(order, c.endsAs);
        EXPECT_EQ(list.At(n + 1), 99);
        // The outer counter ends past the last pass: at n, or at the first position when the
        // list has fewer than two entries.
        EXPECT_EQ(counter, n < 2 ? 1 : n);
    }
}

TEST(ExchangeSort, SortsAnyRangeOfPositions)
{
    WorkList<200> list;
    const int16_t entries[] = {50, 40, 30, 20, 10};
    for (int p = 31; p <= 35; ++p) list.At(p) = entries[p - 31];
    list.At(30) = 1;
    ExchangeSort(list, 31, 35, [](int16_t a, int16_t b) { return a < b; });
    for (int p = 31; p <= 35; ++p) EXPECT_EQ(list.At(p), 10 * (p - 30));
    EXPECT_EQ(list.At(30), 1);
}

}  // namespace
}  // namespace kav
