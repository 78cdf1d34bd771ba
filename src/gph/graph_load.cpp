/*
 * Fills the shared graph tables from an annual file and a database file, drawing progress as it
 * goes. The annual file is read into local slots and copied over only when complete, and the
 * database is checked as raw bytes before its statistics and then its header are decoded. Each
 * stage hands its failure straight back, so later stages do not run after an earlier one stops.
 */
#include "gph/graph_load.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/annual_file.h"
#include "core/database_check.h"
#include "core/shared_state.h"
#include "gph/graph_model.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/text_screen.h"
#include "util/busy_display.h"

namespace zemro {

namespace {

constexpr int kDaysPerMark = 45;
constexpr int kSlotsPerMark = 183;

void PrintProgressMark() { pc::Print(std::string(1, pc::kWhiteSmilingFace)); }

}  // namespace

int ReadCurrentYear(std::string_view path, int progressStep) {
    // Emptied before reading, so a failed read does not leave another year's values behind.
    ClearCurrentYearTable();
    AnnualDayTable slots;
    const int error = ReadAnnualBySlots(path, slots, [progressStep](int day) {
        if (progressStep > 0 && day % progressStep == 0) PrintProgressMark();
    });
    if (error != pc::kDosOk) return error;
    FillCurrentYearTable(slots);
    return pc::kDosOk;
}

DatabaseRead LoadDatabaseFile(std::string_view databasePath, int16_t currentYear, int16_t& scaleF,
                              int16_t& scaleC, std::string& fault, bool progressMarks) {
    std::vector<uint8_t> bytes;
    if (const int error = ReadCheckedDatabase(databasePath, bytes, fault))
        fault = pc::DosErrorText(error);
    // DOS errors have become words by now, so an empty fault is the sole sign that the bytes
    // passed.
    if (!fault.empty()) return DatabaseRead::Unreadable;
    const DatabaseRead statistics =
        progressMarks ? DecodeDatabaseStatistics(bytes, kSlotsPerMark, PrintProgressMark)
                      : DecodeDatabaseStatistics(bytes, 0);
    if (statistics != DatabaseRead::Complete) return statistics;
    // Declared outside the if, because the step function refers to it and is called during the
    // header decoding below.
    std::optional<BusyDisplay> busy;
    ProgressStep busyStep;
    if (progressMarks) {
        busy.emplace();
        busyStep = [&busy] { busy->Step(); };
    }
    // The header follows the statistics block, so decoding starts kDatabaseStatisticsBytes into
    // the file.
    const DatabaseRead header = DecodeDatabaseHeader(
        std::span(bytes).subspan(kDatabaseStatisticsBytes), currentYear, scaleF, scaleC, busyStep);
    // The check let through only files whose year list is whole: a Short header is a line
    // read to the end of the file.
    return header == DatabaseRead::Short ? DatabaseRead::Complete : header;
}

DatabaseRead LoadDatabaseGraph(std::string_view databasePath, std::string_view yearPath,
                               int16_t currentYear, int16_t& scaleF, int16_t& scaleC,
                               std::string* fault) {
    std::string words;
    if (fault) fault->clear();
    // The year comes first; when it fails, the database is not opened and fault keeps the empty
    // text set above.
    if (ReadCurrentYear(yearPath, kDaysPerMark) != pc::kDosOk) return DatabaseRead::Unreadable;
    // Pending trap keys are served before RunFlag is tested, so an Esc pressed during the year's
    // reading stops the load here.
    pc::ServeTrapKeys();
    if (RunFlag == 0) return DatabaseRead::Withdrawn;
    const DatabaseRead read =
        LoadDatabaseFile(databasePath, currentYear, scaleF, scaleC, words, true);
    // Copied on every outcome of the database read, so a success gives back an empty text.
    if (fault) *fault = words;
    return read;
}

}  // namespace zemro
