#include "util/name_list.h"

#include <cctype>

#include "pc/machine/text_screen.h"

namespace zemro {

namespace {

const char* const kUnits[] = {"",        "one",     "two",       "three",    "four",
                              "five",    "six",     "seven",     "eight",    "nine",
                              "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                              "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};

// The name that order value `k` points at.
std::string_view NameAt(const NameTable& table, int16_t k) { return table[k].name.Padded(); }

}  // namespace

std::string NumberInWords(int n, bool capitalise) {
    std::string words;
    if (n >= 1 && n <= 19) {
        words = kUnits[n];
    } else if (n >= 20 && n <= 99) {
        // For 41 this takes "forty" and adds "-one"; for 40 the remainder is 0 and no hyphen
        // follows.
        words = kTens[n / 10];
        if (n % 10 != 0) words += std::string("-") + kUnits[n % 10];
    }
    // A number outside 1..99 leaves words empty, with no first letter to change.
    if (capitalise && !words.empty()) {
        words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    }
    return words;
}

// A diminishing-gap exchange sort: gaps (g - 1) \ 2 from the power of two above n down to 1,
// each gap repeated until a pass makes no exchange. Only the order values move.
void SortNames(NameTable& table, int n) {
    if (n < 1 || static_cast<int>(table.size()) <= n) return;
    for (int i = 1; i <= n; ++i) table[i].order = static_cast<int16_t>(i);
    int gap = 1;
    while (gap <= n) gap *= 2;
    do {
        // With n = 10 the gap starts at 16 and runs 7, 3, 1. With n = 1 it starts at 2 and becomes
        // 0 here, as there is nothing to sort.
        gap = (gap - 1) / 2;
        if (gap == 0) break;
        bool exchanged;
        do {
            exchanged = false;
            for (int i = 1; i <= n - gap; ++i) {
                // The comparison must stay strict: equal names would otherwise be exchanged on
                // each pass and the loop would not end.
                if (NameAt(table, table[i + gap].order) < NameAt(table, table[i].order)) {
                    std::swap(table[i].order, table[i + gap].order);
                    exchanged = true;
                }
            }
        } while (exchanged);
    } while (gap > 1);
}

void LayOutNames(NameTable& table, int n, int rowsPerColumn, int topRow, bool show) {
    if (n < 1 || static_cast<int>(table.size()) <= n || rowsPerColumn < 1) return;
    if (show) {
        for (int i = 1; i <= n; ++i) table[i].order = static_cast<int16_t>(i);
    }
    int rowCounter = 0;
    int columnCounter = 0;
    for (int i = 1; i <= n; ++i) {
        // With 3 rows per column and topRow 5, position 4 wraps to row 6, column 15.
        if (++rowCounter > rowsPerColumn) {
            rowCounter = 1;
            ++columnCounter;
        }
        int16_t k = table[i].order;
        // The counters have already advanced, so a skipped position leaves its place empty.
        if (k < 1 || k > n) continue;  // a damaged order value names no entry
        NameEntry& entry = table[k];
        entry.row = static_cast<int16_t>(topRow + rowCounter);
        entry.column = static_cast<int16_t>(4 + 11 * columnCounter);
        if (show) {
            pc::Locate(entry.row, entry.column);
            pc::Print(entry.name.Padded());
        }
    }
}

}  // namespace zemro
