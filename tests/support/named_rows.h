#pragma once

// The rows of a parameterised test's table are named: the test takes each row's name (a name
// generator `[](const auto& info) { return std::string(info.param.name); }`, the name unique in
// its table and spelt [A-Za-z0-9_]) and GoogleTest prints the row as that name. A row it cannot
// print is shown as its bytes, pointers included, which change from run to run and with them the
// test list that CTest (which takes the names as they are, NO_PRETTY_VALUES) and the test history
// read. The <program>_names_stable tests check every GoogleTest program's list.

#include <ostream>
#include <string_view>

namespace support {

// Found by argument-dependent lookup once the namespace of a table's row type declares
// `using support::PrintTo;`.
template <typename Row>
requires requires(const Row& row) { std::string_view(row.name); }
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

}  // namespace support
