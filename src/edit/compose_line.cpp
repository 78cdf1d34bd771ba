/*
 * Puts the caption or the credit line through the line editor on a cleared screen and stores the
 * result in Settings. The editor works on a copy, so a withdrawn edit writes back the trimmed text
 * it started from.
 */
#include "edit/compose_line.h"

#include <string>

#include "core/settings.h"
#include "edit/line_editor.h"
#include "pc/machine/text_screen.h"
#include "util/centre_text.h"
#include "util/locality_box.h"
#include "util/screen_colours.h"

namespace zemro {

namespace {

constexpr int kEditorRow = 13;
constexpr std::string_view kHeading = " WEATHER HISTOGRAPH FACILITY ";

}  // namespace

int16_t ComposeLine(int which) {
    const bool caption = which == 0;
    const std::string before = caption ? Settings.Caption.Trimmed() : Settings.CreditLine.Trimmed();
    const int maxLength = caption ? 45 : 57;

    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    pc::Cls();
    pc::Locate(1, CentreColumn(static_cast<int>(kHeading.size())));
    pc::Print(kHeading);
    ShowLocalityBox(4, 15);

    std::string line = before;
    LineEditor(kEditorRow, maxLength, line, caption ? "title" : "credit line");
    if (caption) Settings.Caption = line;
    else Settings.CreditLine = line;
    // Read back from Settings and trimmed as `before` was, so both sides of the comparison have
    // the same form and padding alone is not reported as a change.
    const std::string after = caption ? Settings.Caption.Trimmed() : Settings.CreditLine.Trimmed();
    return after != before ? -1 : 0;
}

}  // namespace zemro
