// Lists of eight-character names: numbers in words, sorting and laying out in columns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/fixed_text.h"

namespace zemro {

// One name of a list. Entry 0 of a table is its header and is not sorted or laid out;
// entries 1..n hold the names. order[i] names the entry shown at position i.
struct NameEntry {
    FixedText<8> name;
    int16_t row = 0;
    int16_t column = 0;
    int16_t chosen = 0;
    int16_t order = 0;
};
using NameTable = std::vector<NameEntry>;

// 1..99 as English words ("forty-one"); with capitalise the first letter is a capital.
std::string NumberInWords(int n, bool capitalise);

// Sets the order values of entries 1..n so they list the names in ascending byte order.
void SortNames(NameTable& table, int n);

// Gives entries 1..n their rows and columns: rowsPerColumn names a column from topRow + 1,
// columns at 4, 15, 26, ... With show set the order values are first reset to 1..n and each
// name is printed at its place.
void LayOutNames(NameTable& table, int n, int rowsPerColumn, int topRow, bool show);

}  // namespace zemro
