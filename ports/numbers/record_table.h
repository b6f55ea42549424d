// A record array in a box of its own: a CheckedArray kept on the heap and copied, moved and
// compared by value. The campaign holds its record arrays this way, so its header needs only the
// records' names: a source file that reads a unit includes ports/records/unit.h itself, and a
// change to the unit record rebuilds only those files.
//
// The box's own members (construction, copy, move, comparison) are compiled once, where each
// table is instantiated (ports/records/campaign_records.cpp, with record_table_members.h); the
// element access below is compiled where it is used, which is where the record is known.
#pragma once

#include <memory>
#include <utility>

#include "ports/numbers/checked_array.h"

namespace kav {

template <class T, int Hi, int First = 1>
class RecordTable : public IndexBounds<Hi, First> {
public:
    using Array = CheckedArray<T, Hi, First>;

    RecordTable();
    ~RecordTable();
    RecordTable(const RecordTable& other);
    // A moved-from table holds a fresh, empty array, so it stays usable.
    RecordTable(RecordTable&& other);
    RecordTable& operator=(const RecordTable& other);
    RecordTable& operator=(RecordTable&& other) noexcept;
    bool operator==(const RecordTable& other) const;

    T& operator[](long long i) { return (*items_)[i]; }
    const T& operator[](long long i) const { return (*items_)[i]; }

    void Fill(const T& v) { items_->Fill(v); }
    auto begin() { return items_->begin(); }
    auto end() { return items_->end(); }
    auto begin() const { return std::as_const(*items_).begin(); }
    auto end() const { return std::as_const(*items_).end(); }

private:
    std::unique_ptr<Array> items_;
};

}  // namespace kav
