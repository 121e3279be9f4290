#pragma once

#include "vexa/util/check.h"

#include <algorithm>
#include <iterator>

namespace vexa {

/// The first row of a table that satisfies a predicate, or null.
template <typename Table, typename Predicate>
constexpr const auto* findRow(const Table& table, Predicate predicate) {
    const auto row = std::ranges::find_if(table, predicate);
    return row == std::end(table) ? nullptr : &*row;
}

/// The first row of a table whose column equals a value, or null.
template <typename Table, typename Row, typename Column, typename Value>
constexpr const Row* findRow(const Table& table, Column Row::*column, const Value& value) {
    return findRow(table, [&](const Row& row) { return row.*column == value; });
}

/// The first row of a table whose column equals a value. Fails with the expectation when there is none.
template <typename Table, typename Row, typename Column, typename Value>
const Row& requireRow(const Table& table, Column Row::*column, const Value& value, const char* expectation) {
    const Row* row = findRow(table, column, value);
    util::check(row != nullptr, expectation);
    return *row;
}

/// True when a value equals one of the candidates.
template <typename Value, typename... Candidates>
constexpr bool isOneOf(const Value& value, const Candidates&... candidates) {
    return ((value == candidates) || ...);
}

} // namespace vexa
