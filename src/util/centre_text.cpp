/*
 * Centres by halving the length in integers, so an odd length counts as the even one below it: 10
 * and 11 both give column 36.
 */
#include "util/centre_text.h"

namespace zemro {

int CentreColumn(int length) { return 41 - length / 2; }

std::string CentreText(std::string_view text) {
    const int blanks = CentreColumn(static_cast<int>(text.size()));
    return std::string(blanks > 0 ? blanks : 0, ' ') + std::string(text);
}

std::string CentrePrintedText(std::string_view text) {
    const int blanks = 40 - static_cast<int>(text.size()) / 2;
    return std::string(blanks > 0 ? blanks : 0, ' ') + std::string(text);
}

}  // namespace zemro
