#include "gph/graph_load.h"

#include <string>

#include "core/annual_file.h"
#include "core/shared_state.h"
#include "gph/graph_model.h"
#include "util/busy_display.h"
#include "pc/machine/cp437.h"
#include "pc/dos/dos.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/text_screen.h"

namespace zemro {

namespace {

constexpr int kDaysPerMark = 45;
constexpr int kSlotsPerMark = 183;

void PrintProgressMark() { pc::Print(std::string(1, pc::kWhiteSmilingFace)); }

}  // namespace

int ReadCurrentYear(std::string_view path, int progressStep) {
    ClearCurrentYearTable();
    AnnualDayTable slots;
    const int error = ReadAnnualBySlots(path, slots, [progressStep](int day) {
        if (progressStep > 0 && day % progressStep == 0) PrintProgressMark();
    });
    if (error != pc::kDosOk) return error;
    FillCurrentYearTable(slots);
    return pc::kDosOk;
}

DatabaseRead LoadDatabaseGraph(std::string_view databasePath, std::string_view yearPath,
                               int16_t currentYear, int16_t& scaleF, int16_t& scaleC) {
    if (ReadCurrentYear(yearPath, kDaysPerMark) != pc::kDosOk) return DatabaseRead::Unreadable;
    pc::ServeTrapKeys();
    if (RunFlag == 0) return DatabaseRead::Withdrawn;

    int handle = 0;
    if (pc::OpenFile(databasePath, pc::OpenMode::Input, handle) != pc::kDosOk) {
        return DatabaseRead::Unreadable;
    }
    const DatabaseRead statistics = ReadDatabaseStatistics(handle, kSlotsPerMark, PrintProgressMark);
    if (statistics != DatabaseRead::Complete) {
        pc::CloseFile(handle);
        return statistics;
    }
    BusyDisplay busy;
    return ReadDatabaseHeader(handle, currentYear, scaleF, scaleC, [&busy] { busy.Step(); });
}

}  // namespace zemro
