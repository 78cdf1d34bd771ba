/*
 * Draws a heading and a row of bullets, then hands back a function that overwrites one bullet per
 * call.
 */
#include "build/build_progress.h"

#include <string>
#include <string_view>

#include "pc/machine/cp437.h"
#include "pc/machine/text_screen.h"
#include "util/centre_text.h"
#include "util/screen_colours.h"

namespace zemro {

namespace {

constexpr std::string_view kThinking = "THINKING";
constexpr int kTextRow = 3;
constexpr char kBullet = pc::kBulletOperator;
constexpr char kMark = pc::kWhiteSmilingFace;

int BulletColumn() { return CentreColumn(kBuildProgressSteps); }

}  // namespace

BuildProgress TextBuildProgress() {
    pc::Color(ScreenColours.BrightColour, ScreenColours.BackgroundColour);
    pc::Locate(kTextRow, CentreColumn(static_cast<int>(kThinking.size())));
    pc::Print(kThinking);
    pc::Locate(kTextRow + 1, BulletColumn());
    pc::Print(std::string(kBuildProgressSteps, kBullet));
    // Steps count from 0: step 0 replaces the first bullet, kBuildProgressSteps - 1 the last.
    // Colour and position are set on each call, so drawing done between steps does not matter.
    return [](int step) {
        pc::Color(ScreenColours.BrightColour, ScreenColours.BackgroundColour);
        pc::Locate(kTextRow + 1, BulletColumn() + step);
        pc::Print(std::string(1, kMark));
    };
}

}  // namespace zemro
