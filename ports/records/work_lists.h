// The two shared work lists: the information window's row maps, which the computer opponent also
// fills with lists of its own (units, targets), and the exchange sort that orders them. A list is
// read and written by list position 1..n, whatever the procedure's own way of counting.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ports/numbers/checked_array.h"

namespace kav {

template <int Size>
class WorkList {
    static_assert(Size > 0);

public:
    static constexpr int Capacity = Size;

    static constexpr bool IsPosition(long long position) { return position >= 1 && position <= Size; }

    // The entry at list position 1..Capacity; any other position throws IndexError.
    int16_t& At(long long position)
    {
        Check(position);
        return entries_[static_cast<std::size_t>(position - 1)];
    }
    int16_t At(long long position) const
    {
        Check(position);
        return entries_[static_cast<std::size_t>(position - 1)];
    }

    bool operator==(const WorkList&) const = default;

private:
    static void Check(long long position)
    {
        if (!IsPosition(position))
            throw IndexError("Work list position out of range: " + std::to_string(position));
    }
    std::array<int16_t, Size> entries_{};
};

// UnitListMap holds Units indexes, TargetListMap Targets indexes. Entries beyond what the last
// filling wrote keep what an earlier one left there.
struct WorkLists {
    WorkList<200> UnitListMap;
    WorkList<100> TargetListMap;
    // The unit range the information window and the computer's unit lists work on: 31..112 for
    // the British side, 1..30 for the German side; 0 before any list was built.
    int16_t UnitRangeFirst = 0;
    int16_t UnitRangeLast = 0;
    // The rows of UnitListMap the information window's unit list shows now.
    int16_t UnitListCount = 0;

    bool operator==(const WorkLists&) const = default;
};

// Exchanges the two values: the one exchange step of every sort of the game.
inline void Swap_Data(int16_t& a, int16_t& b)
{
    const int16_t t = a;
    a = b;
    b = t;
}

// The game's exchange sort over list positions first..last: for each i from first to last - 1 and
// each j from i + 1 to last, the entries at i and j are exchanged when the entry at j beats the
// one at i. Equal keys are never exchanged, but the exchanges still carry them past each other, so
// this is not a stable sort and callers rely on exactly its order. `entry(p)` gives the entry at
// position p by reference; `beats(a, b)` says whether entry a belongs before entry b. Returns what
// the outer counter holds afterwards (last, or first when there is nothing to sort), which some
// procedures leave in a shared variable.
template <class Entry, class Beats>
int ExchangeSort(int first, int last, Entry entry, Beats beats)
{
    int i = first;
    for (; i <= last - 1; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (beats(entry(j), entry(i))) Swap_Data(entry(i), entry(j));
    return i;
}

template <int Size, class Beats>
int ExchangeSort(WorkList<Size>& list, int first, int last, Beats beats)
{
    return ExchangeSort(first, last, [&list](int p) -> int16_t& { return list.At(p); }, beats);
}

}  // namespace kav
