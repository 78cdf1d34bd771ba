// A built-up database on the screen: one box of 17 days of one section at a time, 88
// boxes in all (22 in each of the four sections), beside the years it represents.
#include <string>

#include "core/settings.h"
#include "core/shared_state.h"
#include "core/temperature.h"
#include "elic/pickers.h"
#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "show/database_text.h"
#include "show/day_table.h"
#include "util/boxes.h"
#include "util/get_key.h"
#include "util/number_format.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/sound_cue.h"

namespace zemro {

namespace {

constexpr int kSections = 4;
constexpr int kDaysPerBox = 17;
// Boxes start at days 1, 18, 35 and so on, so the 22nd starts at 21 * 17 + 1 = 358. Its first nine
// rows hold days 358 to 366 and the other eight take the lines of SectionEndNote.
constexpr int kLastFirstDay = 358;  // the first day of a section's last box
constexpr int kBoxesPerSection = 22;
constexpr int kFirstDayRow = 6;
constexpr int kLastDayRow = 22;
constexpr int kYearsShown = 119;  // seven columns of 17

// Line 1..8 of the note after day 366 of section s, 30 characters.
std::string SectionEndNote(int s, int line) {
    // Index s stands for 2 * s + 1 days: after s = 1 the note says that 3-day smoothing ends and
    // 5-day follows. After s = 3 the unsmoothed averages follow, as the view wraps round to
    // section 0.
    std::string text;
    switch (line) {
        case 1:
            text = s == 0 ? "   Unsmoothed averages end."
                          : "    " + std::to_string(2 * s + 1) + "-day smoothing ends.";
            break;
        case 2:
        case 7: text = " ----------------------------"; break;
        case 3: text = "   (On leap year, day 366"; break;
        case 4: text = "    values are plugged in"; break;
        case 5: text = "    as day 60. Day 366 is"; break;
        case 6: text = "    is otherwise ignored.)"; break;
        default:
            text = s == 3 ? "  Unsmoothed averages follow."
                          : "   " + std::to_string(2 * s + 3) + "-day smoothing follows.";
            break;
    }
    // Thirty blanks-filled characters span the box between its borders in columns 2 and 33, so no
    // digits of the day row shown there before remain.
    text.resize(30, ' ');
    return text;
}

void ShowFixedTexts() {
    const int count = static_cast<int>(DayTableYears.size());
    if (count > kYearsShown) {
        pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
        PrintAt(24, 40, FormatUsing("### years: too many to list then all.", count));
    }
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    PrintAt(24, 2, pc::Utf8ToCp437("<↓ ↑> <PgDn PgUp>,etc <Esc>:Exit"));
    PrintAt(3, 56, "BASIS");
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    PrintAt(4, 4, "DAY     Low    High    Median");
    PrintAt(4, 47, "Years in this database.");
    PrintAt(23, 11, std::string(1, pc::kVerticalSingleLeftDouble));
    PrintCentred(25, "NOTICE: -99.0 represents a non-temperature.");
    // Years run down 17 rows, then six columns to the right: year 18 stands at row 6, column 44,
    // and year 119 at row 22, column 74. Later years are not drawn, as they would run over the
    // frame.
    for (int i = 1; i <= count && i <= kYearsShown; ++i) {
        PrintAt(kFirstDayRow + (i - 1) % kDaysPerBox, 38 + 6 * ((i - 1) / kDaysPerBox),
                std::to_string(DayTableYears[static_cast<std::size_t>(i - 1)]));
    }
}

void ShowSectionHeading(int s) {
    pc::Color(ScreenColours.PromptColour, ScreenColours.BackgroundColour);
    // The two blanks at the end wipe what is left of a longer label, since " UNSMOOTHED" is one
    // character shorter than "3-DAY MOVING".
    PrintAt(3, 5, SectionLabel(s) + " AVERAGES in " + UnitSign() + "  ");
}

void ShowBox(int s, int f) {
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    // The number is that of the box in which day f falls, also after scrolling by single days: f =
    // 17 in section 0 gives box 1, f = 18 gives box 2, and f = 358 in section 3 gives 21 + 66 + 1
    // = 88.
    PrintAt(23, 12,
            "Box " + std::to_string((f - 1) / kDaysPerBox + kBoxesPerSection * s + 1) + " of 88");
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    // This continues at the cursor, right behind the box number. It closes the gap in the border
    // and covers the old end piece when the number loses a digit, as from box 10 to box 9.
    pc::Print(pc::Utf8ToCp437("╞═"));
    // Counts the rows past day 366, which appear once f exceeds 350. At f = 351 only the bottom
    // row shows a note line; at f = 358 all eight show, so the note scrolls in with the days.
    int note = 0;
    for (int row = kFirstDayRow; row <= kLastDayRow; ++row) {
        const int d = f + row - kFirstDayRow;
        if (d <= 366) {
            const DayValues& day = DayTable[s][d];
            PrintAt(row, 3,
                    FormatUsing(" ###   ###.#   ###.#   ###.# ", d, day.Low, day.High, day.Median));
        } else if (++note <= 8) {
            PrintAt(row, 3, SectionEndNote(s, note));
        }
    }
}

// The view's place: section s (0..3) and the first day f (1..358) of the box shown.
struct ViewPlace {
    int s = 0;
    int f = 1;
};

// Moves the place for a key; false for a key the view does not take.
bool Move(ViewPlace& v, const Key& key) {
    const auto next = [&v](int f) {
        v.s = (v.s + 1) % kSections;
        v.f = f;
    };
    const auto previous = [&v](int f) {
        // Adding kSections - 1 keeps the remainder from going negative: section 0 gives 3.
        v.s = (v.s + kSections - 1) % kSections;
        v.f = f;
    };
    if (key.IsExtended(kKeyDown)) {
        if (v.f < kLastFirstDay) ++v.f;
        else next(1);
    } else if (key.IsExtended(kKeyUp)) {
        if (v.f >= 2) --v.f;
        else previous(kLastFirstDay);
    } else if (key.IsExtended(kKeyPgDn)) {
        // From day 341 this reaches 358 exactly; from 342 on it goes to day 1 of the next section.
        if (v.f + kDaysPerBox <= kLastFirstDay) v.f += kDaysPerBox;
        else next(1);
    } else if (key.IsExtended(kKeyPgUp)) {
        // Days 2 to 17 stop at day 1 first; only from day 1 does the key go back to the last box
        // of the section before.
        if (v.f >= kDaysPerBox + 1) v.f -= kDaysPerBox;
        else if (v.f == 1) previous(kLastFirstDay);
        else v.f = 1;
    } else if (key.IsExtended(kKeyHome)) {
        // Sections 1 to 3 step back one section and keep the first day f. Section 0 goes to day 1,
        // and from there round to the end of section 3.
        if (v.s > 0) --v.s;
        else if (v.f == 1) previous(kLastFirstDay);
        else v.f = 1;
    } else if (key.IsExtended(kKeyEnd)) {
        // Once at a section's last box, each further press shows the last box of the next, except
        // that section 3 leads to day 1 of section 0.
        if (v.f < kLastFirstDay) v.f = kLastFirstDay;
        else if (v.s == 3) next(1);
        else next(kLastFirstDay);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void ViewDatabase() {
    ShowTitleScreen();
    pc::Color(ScreenColours.MessageColour, ScreenColours.BackgroundColour);
    PrintCentred(2, "Contents of database " + FileNameText);
    pc::Color(ScreenColours.TextColour, ScreenColours.BackgroundColour);
    DrawBox(5, 2, 23, 33, 2);
    DrawBox(5, 36, 23, 79, 1);
    // LoadDayTable prints its loading line at the cursor and its progress on the row below, so
    // rows 3 and 4 must be cleared before ShowFixedTexts and the heading use them.
    pc::Locate(3, 26);
    const DayTableLoad load = LoadDayTable();
    // A withdrawn load leaves RunFlag 0, which is undone here. An unreadable file was already
    // reported, with a key waited for, so both cases just return.
    if (load == DayTableLoad::Withdrawn) RunFlag = -1;
    if (load != DayTableLoad::Loaded) return;
    PrintAt(3, 1, std::string(80, ' '));
    PrintAt(4, 1, std::string(80, ' '));
    ShowFixedTexts();

    ViewPlace place;
    ShowSectionHeading(place.s);
    ShowBox(place.s, place.f);
    for (;;) {
        const Key key = GetKey();
        if (key.IsChar(kKeyEsc)) return;
        // Kept from before Move, which changes place, to tell whether the heading must be redrawn.
        const int section = place.s;
        if (!Move(place, key)) {
            SoundCue(kClick);
            continue;
        }
        if (place.s != section) {
            // Round the ends of the sections: from the unsmoothed to the 7-day or back.
            if ((section == 0 && place.s == 3) || (section == 3 && place.s == 0)) SoundCue(kClick);
            ShowSectionHeading(place.s);
        }
        ShowBox(place.s, place.f);
    }
}

}  // namespace zemro
