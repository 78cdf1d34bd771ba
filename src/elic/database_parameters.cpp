/*
 * Reads the start of a database file into memory and paints its years, caption and credit line on
 * the text screen. ShowDatabaseParameters walks one offset through those bytes: a year count, one
 * byte per year, then two zero-ended texts, so each step depends on the one before it. The screen
 * underneath is kept on a second video page and copied back after the key.
 */
#include "elic/database_parameters.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/data_file_names.h"
#include "core/database_check.h"
#include "core/database_file.h"
#include "core/shared_state.h"
#include "pc/machine/cp437.h"
#include "pc/machine/speaker.h"
#include "pc/machine/text_screen.h"
#include "util/boxes.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"

namespace zemro {

namespace {

constexpr int kYearsShown = 191;  // 12 columns of 16, the last place kept for "MORE"
constexpr int kFirstYearOffset = kDatabaseYearCountOffset + 1;

// The text from offset up to its zero byte (or the end of the file), at most maxLength
// characters; offset moves past the zero byte.
std::string ZeroEndedText(const std::vector<uint8_t>& bytes, std::size_t& offset,
                          std::size_t maxLength) {
    std::string text;
    while (offset < bytes.size() && bytes[offset] != 0) {
        // Characters past maxLength are dropped but still stepped over, so the next text begins at
        // the right byte.
        if (text.size() < maxLength) text += static_cast<char>(bytes[offset]);
        ++offset;
    }
    ++offset;
    return text;
}

void ShowYears(const std::vector<uint8_t>& bytes, int count) {
    if (count > kYearsShown) {
        PrintAt(22, 72, pc::Utf8ToCp437("MORE∙∙∙"));
        count = kYearsShown;
    }
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(kFirstYearOffset + i);
        // The count byte may promise more years than the file holds, so the list stops at the last
        // byte read.
        if (at >= bytes.size()) break;
        // Years run down 16 rows and then into the next column: i = 20 lands on row 11, column 12.
        // A byte of 198 prints as 1993.
        PrintAt(7 + i % 16, 6 + 6 * (i / 16), std::to_string(bytes[at] + 1795));
    }
}

}  // namespace

std::string DirectoryListingDate(const pc::FileStamp& stamp) {
    // Columns 24 onward of a listing line: mm-dd-yy, two blanks, the time in six columns.
    char text[32];
    // Hours 0 and 12 both read as 12; 13:26 becomes 1:26p.
    const int hour12 = stamp.hour % 12 == 0 ? 12 : stamp.hour % 12;
    char time[16];
    std::snprintf(time, sizeof time, "%d:%02d%c", hour12, stamp.minute % 60,
                  stamp.hour < 12 ? 'a' : 'p');
    std::snprintf(text, sizeof text, "%02d-%02d-%02d  %6s", stamp.month % 100, stamp.day % 100,
                  stamp.year % 100, time);
    return text;
}

void ShowDatabaseParameters(std::string_view stem) {
    const std::string path = DataDirectory + WithDatabaseExtension(stem);
    std::vector<uint8_t> bytes;
    int64_t length = 0;
    if (pc::ReadFileStart(path, kLongestDatabase, bytes, length) != pc::kDosOk) {
        pc::Color(ScreenColours.AlertColour, ScreenColours.BackgroundColour);
        ShowMessage(2, "Cannot access " + path + ". Press any key.");
        pc::Beep();
        WaitForAnyKey();
        ShowMessage(0, "");
        return;
    }

    const int page = pc::ActivePage();
    const int savedPage = page == 0 ? 1 : 0;
    pc::CopyPage(page, savedPage);
    ShowTitleScreen();
    PrintCentred(25, "PRESS ANY KEY TO CONTINUE");
    DrawBox(5, 2, 24, 79, 2);
    PrintAt(6, 5, "YEARS");

    // The date and time as the directory listing gives them; none when the file has none.
    std::string dated;
    pc::FileStamp stamp;
    if (pc::GetFileStamp(path, stamp) == pc::kDosOk)
        dated = " dated " + DirectoryListingDate(stamp);
    pc::Color(ScreenColours.MessageColour);
    PrintCentred(4, "Parameters within database file " + std::string(stem) + dated + ".");

    pc::Color(ScreenColours.TextColour);
    int count = 0;
    if (bytes.size() > static_cast<std::size_t>(kDatabaseYearCountOffset)) {
        // The count is stored 48 too high: a byte of 51 means three years. The largest byte gives
        // 207, more than ShowYears has room for, and one below 48 counts as none.
        count = bytes[kDatabaseYearCountOffset] - 48;
        if (count < 0) count = 0;
    }
    ShowYears(bytes, count);
    // The texts follow all the years counted, including those not shown.
    std::size_t offset = static_cast<std::size_t>(kFirstYearOffset + count);
    const std::string caption = ZeroEndedText(bytes, offset, kCaptionLength);
    const std::string creditLine = ZeroEndedText(bytes, offset, kCreditLineLength);
    if (!caption.empty()) PrintCentred(6, caption);
    if (!creditLine.empty()) PrintCentred(23, creditLine);

    WaitForAnyKey();
    pc::CopyPage(savedPage, page);
}

}  // namespace zemro
