// The members of RecordTable that copy, move and compare the whole array. Only the source file
// that instantiates a table includes this, after the record's own header.
#pragma once

#include <utility>

#include "ports/numbers/record_table.h"

namespace kav {

template <class T, int Hi, int First>
RecordTable<T, Hi, First>::RecordTable() : items_(std::make_unique<Array>())
{
}

template <class T, int Hi, int First>
RecordTable<T, Hi, First>::~RecordTable() = default;

template <class T, int Hi, int First>
RecordTable<T, Hi, First>::RecordTable(const RecordTable& other) : items_(std::make_unique<Array>(*other.items_))
{
}

template <class T, int Hi, int First>
RecordTable<T, Hi, First>::RecordTable(RecordTable&& other) : items_(std::make_unique<Array>())
{
    items_.swap(other.items_);
}

template <class T, int Hi, int First>
RecordTable<T, Hi, First>& RecordTable<T, Hi, First>::operator=(const RecordTable& other)
{
    if (this != &other) *items_ = *other.items_;
    return *this;
}

template <class T, int Hi, int First>
RecordTable<T, Hi, First>& RecordTable<T, Hi, First>::operator=(RecordTable&& other) noexcept
{
    items_.swap(other.items_);
    return *this;
}

template <class T, int Hi, int First>
bool RecordTable<T, Hi, First>::operator==(const RecordTable& other) const
{
    return *items_ == *other.items_;
}

}  // namespace kav
