#include "elic/current_locality.h"

namespace zemro {

std::string CurrentLocalityText;

}  // namespace zemro
