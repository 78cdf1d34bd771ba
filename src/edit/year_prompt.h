// A year typed into a four-digit field after a prompt, asked again until it is taken.
#pragma once

#include <cstdint>
#include <functional>

namespace zemro {

struct YearPrompt {
    YearPrompt(int fieldRow, int fieldColumn) : row(fieldRow), column(fieldColumn) {}

    int row;
    int column;  // the field's first column
    // A typed year: true takes it. It may explain a refusal before the year is asked again.
    std::function<bool(int16_t year)> accept;
    // A function or cursor-block key (its scan code): true ends the prompt, false asks
    // again. Without it every such key is refused with a click.
    std::function<bool(int16_t key)> key;
    // After the field ends, whichever way; for a colour the rest is written in.
    std::function<void()> afterField;
};

// The field in PromptColour on FieldColour, starting from `year`, which keeps the last
// year typed. Ends when a year is taken (true), a key ends it (false, RunFlag standing)
// or Esc withdraws (false, RunFlag cleared).
bool AskYear(const YearPrompt& prompt, int16_t& year);

}  // namespace zemro
