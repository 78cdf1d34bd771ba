// The graph screen in process: drive C: with a program and a data directory, a key
// script with waits and screen snapshots, and a reader of the glyph texts on a
// snapshot of the graphics screen.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../support/annual_bytes.h"
#include "../support/scripted_front_end.h"
#include "../support/temp_drive.h"
#include "core/calendar.h"
#include "core/database_file.h"
#include "core/database_tables.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "elic/pickers.h"
#include "gph/glyph_table.h"
#include "gph/graph_model.h"
#include "gph/graph_screen_state.h"
#include "main/program_state.h"
#include "pc/dos/dos.h"
#include "pc/machine/cp437.h"
#include "pc/machine/font.h"
#include "pc/machine/graphics.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/machine.h"
#include "pc/machine/text_screen.h"
#include "util/deadline.h"
#include "util/get_key.h"
#include "util/screen_colours.h"
#include "util/show_message.h"

namespace zemro::graph_test {

using testing::kClickTune;

// The screen as the program left it when it next looked for a key.
struct Shot {
    bool graphics = false;
    std::vector<uint8_t> pixels;    // 640 x 350 attributes in graphics modes
    std::vector<std::string> rows;  // text rows 1..25 (index 0 unused), CP437

    int Pixel(int x, int y) const {
        if (!graphics || x < 0 || x >= 640 || y < 0 || y >= 350) return -1;
        return pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)];
    }

    // The colour of the 8x8 cell at (x, y): its only non-zero attribute, 0 when blank,
    // -1 when it has several.
    int CellColour(int x, int y) const {
        int colour = 0;
        for (int dy = 0; dy < 8; ++dy) {
            for (int dx = 0; dx < 8; ++dx) {
                const int p = Pixel(x + dx, y + dy);
                if (p == 0) continue;
                if (colour != 0 && p != colour) return -1;
                colour = p;
            }
        }
        return colour;
    }

    // The character whose 8x8 glyph fills the cell at (x, y) in its colour, '?' for
    // none ('\xF8' is the degree sign).
    char CellChar(int x, int y) const {
        const int colour = CellColour(x, y);
        if (colour == 0) return ' ';
        if (colour < 0) return '?';
        for (int ch = 33; ch <= 255; ++ch) {
            if (ch > 127 && ch != 248) continue;
            const uint8_t* glyph = pc::Glyph8x8(static_cast<uint8_t>(ch));
            bool same = true;
            for (int dy = 0; dy < 8 && same; ++dy) {
                for (int dx = 0; dx < 8 && same; ++dx) {
                    const bool set = (glyph[dy] & (0x80 >> dx)) != 0;
                    same = set == (Pixel(x + dx, y + dy) != 0);
                }
            }
            if (same) return static_cast<char>(ch);
        }
        return '?';
    }

    // The glyph text of `length` cells from (x, y).
    std::string Text(int x, int y, int length) const {
        std::string text;
        for (int i = 0; i < length; ++i) text += CellChar(x + 8 * i, y);
        return text;
    }

    // The one colour of the text's cells (blank cells aside), 0 for none, -1 for several.
    int TextColour(int x, int y, int length) const {
        int colour = 0;
        for (int i = 0; i < length; ++i) {
            const int c = CellColour(x + 8 * i, y);
            if (c == 0) continue;
            if (c < 0 || (colour != 0 && c != colour)) return -1;
            colour = c;
        }
        return colour;
    }

    // A text centred on the screen's status row, as long as the given one.
    std::string Status(std::string_view like) const {
        const int length = static_cast<int>(like.size());
        return Text(320 - 4 * length, StatusRow, length);
    }

    // The menu text of row r (from 0) of the on-graph menu.
    std::string MenuRow(int r) const { return Text(MenuColumn, 16 + 14 * r, 11); }

    // Whether any pixel of the rectangle has the attribute.
    bool Has(int x1, int y1, int x2, int y2, int attribute) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (Pixel(x, y) == attribute) return true;
        return false;
    }
    bool Blank(int x1, int y1, int x2, int y2) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (Pixel(x, y) != 0) return false;
        return true;
    }

    static Shot Take() {
        Shot shot;
        shot.graphics = pc::ScreenModeNow() == pc::kModeEga640x350;
        if (shot.graphics) {
            const uint8_t* frame = pc::FrameBuffer();
            shot.pixels.assign(frame, frame + 640 * 350);
        }
        shot.rows = shot.graphics ? std::vector<std::string>(26) : testing::ScreenRows();
        return shot;
    }
};

// Keys, "<wait N>" (N virtual seconds without a key) and "<snap NAME>" (the screen as the
// program next looks for a key). Keys arrive one at a time into an empty buffer; the
// trap check of a long operation gets only a key that is trapped.
class GraphScript : public testing::VirtualFrontEnd {
public:
    std::map<std::string, Shot> shots;

    void Load(std::string_view script) {
        tokens_.clear();
        testing::ParseScript(
            script,
            [&](const pc::KeyEvent& key) {
                Token token;
                token.key = key;
                tokens_.push_back(token);
            },
            [&](std::string_view name) {
                Token token;
                if (name.rfind("wait ", 0) == 0) {
                    token.kind = Token::Wait;
                    token.seconds = std::stod(std::string(name.substr(5)));
                } else if (name.rfind("snap ", 0) == 0) {
                    token.kind = Token::Snap;
                    token.name = name.substr(5);
                } else {
                    return false;
                }
                tokens_.push_back(token);
                return true;
            });
        idle_ = 0;
        waitStarted_ = -1;
    }
    bool Finished() const { return tokens_.empty(); }

    void PollInput() override { Advance(false); }
    void PollTrapInput() override { Advance(true); }

protected:
    // The program asked for a key long after the script had ended.
    void OnWait(double seconds) override {
        if (!tokens_.empty()) return;
        idle_ += seconds > 0 ? seconds : 0;
        if (idle_ > 600)
            throw testing::ScriptRanOut("the program waited for a key after the script ended");
    }

private:
    struct Token {
        enum Kind { Key, Wait, Snap } kind = Key;
        pc::KeyEvent key;
        double seconds = 0;
        std::string name;
    };

    void Advance(bool trapsOnly) {
        // A key handed over but not read yet: the program has not got to it.
        if (pc::KeysBuffered() != 0) return;
        while (!tokens_.empty()) {
            Token& token = tokens_.front();
            if (token.kind == Token::Snap) {
                if (trapsOnly) return;
                shots[token.name] = Shot::Take();
                tokens_.pop_front();
                continue;
            }
            if (token.kind == Token::Wait) {
                if (trapsOnly) return;
                if (waitStarted_ < 0) waitStarted_ = now;
                if (now < waitStarted_ + token.seconds) return;
                waitStarted_ = -1;
                tokens_.pop_front();
                continue;
            }
            if (trapsOnly && !pc::KeyIsTrapped(token.key)) return;
            pc::PushKey(token.key);
            tokens_.pop_front();
            return;
        }
    }

    std::deque<Token> tokens_;
    double idle_ = 0;
    double waitStarted_ = -1;
};

// A fresh machine per test: C:\ZEMRO\ the program directory, C:\DATA\ the data
// directory, locality TEST, EGA graphics.
class GraphScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetDos();
        pc::ResetMachine();
        pc::SetAdapter(pc::Adapter::Ega);
        pc::AttachFrontEnd(&script_);
        temp_.emplace("zemro-graph");
        drive_ = temp_->path();
        std::filesystem::create_directories(drive_ / "ZEMRO");
        std::filesystem::create_directories(drive_ / "DATA");
        ResetProgramState();
        DefineTrapKeys();
        ProgramDirectory = "C:\\ZEMRO\\";
        DataDirectory = "C:\\DATA\\";
        EgaAvailable = -1;
        RunFlag = -1;
        Settings.Locality = "TEST";
        CurrentLocalityText = "TEST";
    }
    void TearDown() override {
        pc::AttachFrontEnd(nullptr);
        temp_.reset();
    }

    // Runs a feature under the script; every key of the script must have been used.
    void Run(std::string_view script, const std::function<void()>& feature) {
        script_.Load(script);
        script_.shots.clear();
        script_.tunes.clear();
        feature();
        EXPECT_TRUE(script_.Finished()) << "keys left over of " << script;
    }

    const Shot& Snap(const std::string& name) {
        static const Shot none;
        const auto it = script_.shots.find(name);
        if (it == script_.shots.end()) {
            ADD_FAILURE() << "no snapshot " << name;
            return none;
        }
        return it->second;
    }

    // An annual file TEST<year>.ZMS in the data directory; day(d) gives day d's low and
    // high in degrees F (-99 missing).
    void PutYear(int year, const std::function<DayPair(int)>& day) {
        const std::vector<uint8_t> bytes = testing::AnnualYearBytes(year, [&day](int d) {
            const DayPair pair = day(d);
            return std::pair<int, int>{pair.low, pair.high};
        });
        Put("DATA/TEST" + std::to_string(year) + ".ZMS", bytes);
    }

    void Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        temp_->Put(name, bytes);
    }
    std::vector<uint8_t> Host(const std::string& name) const { return temp_->Read(name); }
    bool HostExists(const std::string& name) const {
        return std::filesystem::exists(drive_ / name);
    }

    static std::string Cp437(std::string_view utf8) { return pc::Utf8ToCp437(utf8); }

    GraphScript script_;
    std::optional<testing::TempDrive> temp_;
    std::filesystem::path drive_;
};

}  // namespace zemro::graph_test
