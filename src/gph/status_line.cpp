/*
 * Writes one centred line of text on the status row and blanks it again. Drawing stores the text's
 * length in LastStatusLength, and clearing writes that many spaces, which start at the same column
 * because both go through WriteCentred. Only the last length is kept, so a long line should be
 * cleared before a shorter one is drawn.
 */
#include "gph/status_line.h"

#include <string>

#include "core/settings.h"
#include "gph/colour_roles.h"
#include "gph/graph_model.h"

namespace zemro {

namespace {

constexpr int kScreenCentre = 320;

std::size_t LastStatusLength = 0;

void WriteCentred(int colour, const std::string& text) {
    // Each character counts 4 pixels to either side of the centre: 10 characters start at 320 - 40
    // = 280. More than 80 would give a negative column.
    GraphText(kScreenCentre - 4 * static_cast<int>(text.size()), StatusRow, colour, text, false);
}

}  // namespace

void DrawStatusLine(StatusKind kind, std::string_view databaseFile) {
    std::string text;
    int colour = LabelColour;
    switch (kind) {
        case StatusKind::SampleGraph:
            text = "SAMPLE:- Use this graph to set default colors and options for new graphs.";
            colour = HighlightColour;
            break;
        case StatusKind::ExistingDatabase:
            text = "Built-up database " + std::string(databaseFile) + ".";
            colour = DisabledColour;
            break;
        case StatusKind::TentativeDatabase:
        case StatusKind::NewDatabase: {
            const bool saved = kind == StatusKind::NewDatabase;
            text = (saved ? "New" : "Tentative") + std::string(" database ") +
                   Settings.NewDatabaseFile.Trimmed() + ".";
            colour = saved ? LabelColour : HighlightColour;
            break;
        }
    }
    WriteCentred(colour, text);
    LastStatusLength = text.size();
}

void ClearStatusLine() { WriteCentred(LabelColour, std::string(LastStatusLength, ' ')); }

}  // namespace zemro
