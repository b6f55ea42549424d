// Arrays with the game's index ranges: element 0 exists (and stays unused where the game says
// so), every access is bounds-checked, and IsValid() tells whether an index taken from a file
// or a peer names a real record.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace kav {

struct IndexError : std::out_of_range {
    explicit IndexError(const std::string& what) : std::out_of_range(what) {}
};

// The whole numbers first..last, for `for (int n : g.Units.Indices())`.
struct IndexRange {
    struct Iterator {
        int value;
        int operator*() const { return value; }
        Iterator& operator++()
        {
            ++value;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };
    int first;
    int last;
    Iterator begin() const { return {first}; }
    Iterator end() const { return {last + 1}; }
};

// The index range of an array of 0..Hi whose records in use are First..Hi. It names no element
// type, so a table that keeps its records out of line (record_table.h) has the same bounds.
template <int Hi, int First = 1>
struct IndexBounds {
    static_assert(Hi >= 0 && First >= 0 && First <= Hi);

    static constexpr int Low = First;
    static constexpr int High = Hi;

    static constexpr bool IsValid(long long i) { return i >= First && i <= Hi; }
    static constexpr bool InStorage(long long i) { return i >= 0 && i <= Hi; }
    // The indexes of the records in use, First..Hi: loops over a record array take their bounds
    // from here rather than from a number of their own.
    static constexpr IndexRange Indices() { return {First, Hi}; }

    bool operator==(const IndexBounds&) const = default;
};

// Holds elements 0..Hi; the records in use are First..Hi.
template <class T, int Hi, int First = 1>
class CheckedArray : public IndexBounds<Hi, First> {
public:
    T& operator[](long long i)
    {
        Check(i);
        return items_[static_cast<std::size_t>(i)];
    }
    const T& operator[](long long i) const
    {
        Check(i);
        return items_[static_cast<std::size_t>(i)];
    }

    void Fill(const T& v) { items_.fill(v); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const CheckedArray&) const = default;

private:
    static void Check(long long i)
    {
        if (!IndexBounds<Hi, First>::InStorage(i)) throw IndexError("Subscript out of range: " + std::to_string(i));
    }
    std::array<T, static_cast<std::size_t>(Hi) + 1> items_{};
};

}  // namespace kav
