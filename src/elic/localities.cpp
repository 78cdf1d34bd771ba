#include "elic/localities.h"

#include <algorithm>

#include "core/data_file_names.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/text_screen.h"
#include "util/check_drive.h"
#include "util/deadline.h"
#include "util/name_list.h"
#include "util/screen_colours.h"
#include "util/screen_text.h"
#include "util/show_message.h"

namespace zemro {

std::vector<std::string> LocalityList;

namespace {

// At start-up a slow data drive gets a word of comfort once the time-out has run out.
void ComfortIfSlow(bool interactive) {
    if (!interactive && Deadline(0) == -1) {
        PrintCentred(13, "One moment please.");
    }
}

// The first eight characters of every data file name, the reserved ones left out.
NameTable CollectNames() {
    NameTable table(1);
    for (const std::string& pattern : {DatabaseFilePattern("????"), AllAnnualFilesPattern()}) {
        std::vector<pc::DirEntry> entries;
        pc::ListFiles(DataDirectory + pattern, entries);
        for (const pc::DirEntry& entry : entries) {
            // Only the data files of a locality: not the program's own USER files, nor
            // names such as $$$$1990.ZMS or AB1990.ZMS that begin with no locality code.
            if (!DataFileLocality(entry.name)) continue;
            NameEntry name;
            name.name = entry.name.substr(0, 8);
            table.push_back(name);
        }
    }
    return table;
}

void CheckCurrentLocality() {
    const std::string current = Settings.Locality.Trimmed();
    if (LocalityList.empty()) {
        CurrentLocalityText.clear();
    } else if (LocalityList.size() == 1) {
        // A lone code that differs gives "?" and leaves Settings.Locality as it is; with several
        // codes the first one replaces an unlisted setting.
        CurrentLocalityText = LocalityList[0] == current ? current : "?";
    } else if (std::find(LocalityList.begin(), LocalityList.end(), current) != LocalityList.end()) {
        CurrentLocalityText = current;
    } else {
        Settings.Locality = LocalityList[0];
        CurrentLocalityText = LocalityList[0];
    }
}

}  // namespace

void FindLocalities(bool interactive) {
    if (interactive) {
        ShowTitleScreen();
        pc::Color(ScreenColours.MessageColour);
        ShowMessage(3, "Seeking exising weather records.");
    } else {
        Deadline(0.35f);
    }
    CheckDrive(1);
    if (RunFlag == 0) return;

    NameTable names = CollectNames();
    const int n = static_cast<int>(names.size()) - 1;
    ComfortIfSlow(interactive);
    SortNames(names, n);
    ComfortIfSlow(interactive);

    LocalityList.clear();
    for (int i = 1; i <= n; ++i) {
        // Comparing with the last code kept removes duplicates only in sorted order, hence the
        // reading through order: MNOQ00ZM, MNOQ1993, PQRS1990 give MNOQ, PQRS.
        const std::string code = names[names[i].order].name.Trimmed().substr(0, 4);
        if (LocalityList.empty() || LocalityList.back() != code) LocalityList.push_back(code);
    }
    ComfortIfSlow(interactive);

    if (interactive) {
        ShowMessage(0, "");
        ChooseLocality();
    } else {
        CheckCurrentLocality();
        Deadline(-1);
    }
}

}  // namespace zemro
