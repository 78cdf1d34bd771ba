/*
 * Shows or hides the list of basis years at the right of the plot, and clears the menu column at
 * the left. Settings.BasisOff holds the list's state between calls.
 */
#include "gph/side_columns.h"

#include "core/database_tables.h"
#include "core/settings.h"
#include "gph/colour_roles.h"
#include "gph/graph_model.h"
#include "pc/machine/graphics.h"

namespace zemro {

namespace {

constexpr int kBasisTop = 16;
constexpr int kLastFullRow = ScaleBottomRow;  // after a year below this row, "& etc"

}  // namespace

void ToggleBasis() {
    if (Settings.BasisOff != 0) {
        GraphText(BasisColumn, kBasisTop, LabelColour, "BASIS", false);
        const auto& texts = BasisYears.texts;
        // Entry 0 is passed over, so entry 1 lands on row 24, directly under the heading.
        for (std::size_t i = 1; i < texts.size(); ++i) {
            const int row = kBasisTop + 8 * static_cast<int>(i);
            GraphText(BasisColumn, row, LabelColour, texts[i], false);
            if (row > kLastFullRow) {
                // The year just written already lies past the limit; "& etc" follows only if
                // further years remain.
                if (i + 1 < texts.size())
                    GraphText(BasisColumn, row + 8, LabelColour, "& etc", false);
                break;
            }
        }
    } else {
        pc::FillBox(BasisColumn, FrameTop, 639, FrameBottom, ClearColour);
    }
    Settings.BasisOff = Settings.BasisOff != 0 ? 0 : -1;
}

void ClearMenuColumn() { pc::FillBox(0, FrameTop, FrameLeft - 1, FrameBottom, ClearColour); }

}  // namespace zemro
