// The picture the monitor shows, and what changed since it was last taken. Cells are
// diffed here, once, against the copy last shown, so every front end gets the same
// per-row damage.
#include <algorithm>
#include <cstring>

#include "pc/machine/machine.h"
#include "pc/machine/video_internal.h"
#include "pc/machine/video_state.h"

namespace pc {
namespace {

using detail::Video;

// The picture of the current state, without damage.
Picture Build() {
    const auto& v = Video();
    Picture p;
    p.mode = v.mode;
    p.rows = v.rows;
    p.cells = v.pages[v.visiblePage].data();
    if (v.mode != kModeText) {
        p.pixels = v.frame.data();
        p.width = v.width;
        p.height = v.height;
        p.glyphs = detail::StandingGlyphs();
    }
    std::copy(v.palette.begin(), v.palette.end(), p.palette);
    p.cursorRow = v.cursorRow[v.visiblePage];
    p.cursorColumn = std::min(v.cursorColumn[v.visiblePage], kTextColumns);
    p.cursorVisible = v.cursorVisible;
    p.fullRedraw = v.fullRedraw;
    return p;
}

// Every text row in full: what a full redraw amounts to in damage terms.
void AllRows(Picture& p) {
    for (int row = 0; row < p.rows; ++row) p.damage.push_back({row, 0, kTextColumns - 1});
}

// Rows with cells differing from `shown`, each as its first..last changed column.
void Diff(Picture& p, const detail::TextPage& shown) {
    static_assert(sizeof(Cell) == 2, "a row is compared as its bytes");
    for (int row = 0; row < p.rows; ++row) {
        const Cell* now = p.cells + row * kTextColumns;
        const Cell* was = shown.data() + row * kTextColumns;
        // Most rows of a present are unchanged: one block compare settles them.
        if (std::memcmp(now, was, kTextColumns * sizeof(Cell)) == 0) continue;
        int first = 0, last = kTextColumns - 1;
        while (first < kTextColumns && now[first] == was[first]) ++first;
        if (first == kTextColumns) continue;
        while (now[last] == was[last]) --last;
        p.damage.push_back({row, first, last});
    }
}

}  // namespace

Picture TakePicture() {
    auto& v = Video();
    Picture p = Build();
    if (v.mode == kModeText) {
        if (p.fullRedraw) AllRows(p);
        else Diff(p, v.shown);
    }
    v.shown = v.pages[v.visiblePage];
    v.changed = false;
    v.fullRedraw = false;
    return p;
}

Picture CurrentPicture() {
    Picture p = Build();
    p.fullRedraw = true;
    if (p.mode == kModeText) AllRows(p);
    return p;
}

void InvalidatePicture() { detail::MarkFullRedraw(); }

namespace detail {

bool PictureChanged() { return Video().changed; }

}  // namespace detail
}  // namespace pc
