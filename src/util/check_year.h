// The year check of every year prompt.
#pragma once

namespace zemro {

// -1 when the year is accepted: 1900 up to this year + allowance (1993 + allowance before
// 1993, never past 2050) at once, 1795..1899 and later years up to 2050 after a yes to
// "Year nnnn for sure? (Y/N): "; earlier or later years are refused with a message on `row`.
int CheckYear(int row, int year, int allowance);

}  // namespace zemro
