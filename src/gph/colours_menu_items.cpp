/*
 * Supplies the wording of the colours menu and ties its role items to palette attributes. The
 * texts are turned into entries on the first request and served by index from then on, while a
 * separate digit string gives the attribute of each role. Both follow the same item order, so a
 * role moved in one must move in the other.
 */
#include "gph/colours_menu_items.h"

#include <string_view>
#include <vector>

namespace zemro {

namespace {

// The menu texts with their separator flags, ending with an empty text and flag -1.
struct ItemSource {
    std::string_view text;
    int separator;
};
constexpr ItemSource kItemSource[] = {
    {"          COLORS MENU", 1},
    {" Background.", 0},
    {" Grid lines.", 1},
    {" Menu items, BASIS and labels.", 0},
    {" Highlighted menu items.", 0},
    {" Disabled menu items.", 1},
    {" Degree-days line and label.", 0},
    {" Freezing line and label.", 1},
    {" Historical temperature plots.", 0},
    {" Current year overlay and label.", 0},
    {" Median temperature tic-marks.", 1},
    {" Caption (title/header).", 0},
    {" Footnote (source/credits line).", 1},
    {"<Dn Up> <PgDn PgUp> <Tab>, etc.", 0},
    {"<Enter> Select.", 0},
    {"<Del> Restore default colors.", 0},
    {"<Ins> Done.", 0},
    {"", -1},
};

// Two digits per item 1..12: the palette attribute of its role.
constexpr std::string_view kRoleDigits = "001003060107040502110908";

}  // namespace

// The end marker is not copied, so an index past the last text, or a negative one, makes at()
// throw.
const ColoursMenuEntry& ColoursMenuText(int index) {
    static const std::vector<ColoursMenuEntry> entries = [] {
        std::vector<ColoursMenuEntry> list;
        for (const ItemSource& item : kItemSource) {
            if (item.separator < 0) break;
            list.push_back({std::string(item.text), item.separator == 1});
        }
        return list;
    }();
    return entries.at(static_cast<std::size_t>(index));
}

int RoleAttribute(int item) {
    const std::size_t at = 2 * static_cast<std::size_t>(item - 1);
    return 10 * (kRoleDigits.at(at) - '0') + (kRoleDigits.at(at + 1) - '0');
}

}  // namespace zemro
