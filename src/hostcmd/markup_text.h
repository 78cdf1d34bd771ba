// Text put into HTML or SVG: the five characters markup gives a meaning escaped, so that
// a caption or a locality's text is shown as it stands, in an element or a quoted attribute.
#pragma once

#include <string>
#include <string_view>

namespace zemro::hostcmd {

std::string MarkupText(std::string_view text);

}  // namespace zemro::hostcmd
