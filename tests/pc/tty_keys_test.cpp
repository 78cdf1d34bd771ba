// Terminal input decoding: byte sequences to BIOS key events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/frontends/tty/key_decoder.h"
#include "pc/frontends/tty/tty_graphics.h"

namespace {

using pc::tty::ByteReader;
using pc::tty::Decoded;
using pc::tty::DecodeNext;

struct Expected {
    int ascii, code, scan, shift;
};

std::string Show(const std::string& bytes) {
    std::string s;
    for (unsigned char c : bytes) {
        if (c == 0x1b) s += "ESC ";
        else if (c < 0x20 || c >= 0x7f) s += "\\x" + std::to_string(c) + " ";
        else s += static_cast<char>(c);
    }
    return s;
}

std::string Show(const pc::KeyEvent& k) {
    return "ascii " + std::to_string(k.ascii) + " code " + std::to_string(k.code) + " scan " +
           std::to_string(k.scan) + " shift " + std::to_string(k.shift);
}

bool Same(const pc::KeyEvent& k, const Expected& e) {
    return k.ascii == e.ascii && k.code == e.code && k.scan == e.scan && k.shift == e.shift;
}

struct KeyCase {
    std::string bytes;
    Expected key;
    bool needsIdle = false;  // complete only once nothing more is coming
};

// Every way a key arrives: decoded whole, and fed one byte at a time (each proper prefix
// must wait for more and leave the input untouched).
TEST(TtyKeys, DecodesSequencesWholeAndByteByByte) {
    // clang-format off
    const std::vector<KeyCase> cases = {
        {"\x1b[A", {0, 72, 72, 0}},       {"\x1bOA", {0, 72, 72, 0}},
        {"\x1b[B", {0, 80, 80, 0}},       {"\x1bOC", {0, 77, 77, 0}},
        {"\x1b[D", {0, 75, 75, 0}},
        {"\x1b[H", {0, 71, 71, 0}},       {"\x1b[1~", {0, 71, 71, 0}},
        {"\x1b[7~", {0, 71, 71, 0}},      {"\x1bOH", {0, 71, 71, 0}},
        {"\x1b[F", {0, 79, 79, 0}},       {"\x1b[4~", {0, 79, 79, 0}},
        {"\x1b[8~", {0, 79, 79, 0}},      {"\x1bOF", {0, 79, 79, 0}},
        {"\x1b[2~", {0, 82, 82, 0}},      {"\x1b[3~", {0, 83, 83, 0}},
        {"\x1b[5~", {0, 73, 73, 0}},      {"\x1b[6~", {0, 81, 81, 0}},
        {"\x1bOP", {0, 59, 59, 0}},       {"\x1b[11~", {0, 59, 59, 0}},
        {"\x1b[[A", {0, 59, 59, 0}},      {"\x1bOS", {0, 62, 62, 0}},
        {"\x1b[14~", {0, 62, 62, 0}},     {"\x1b[[D", {0, 62, 62, 0}},
        {"\x1b[[E", {0, 63, 63, 0}},      {"\x1b[15~", {0, 63, 63, 0}},
        {"\x1b[17~", {0, 64, 64, 0}},     {"\x1b[21~", {0, 68, 68, 0}},
        {"\x1b[23~", {0, 133, 87, 0}},    {"\x1b[24~", {0, 134, 88, 0}},
        {"\x1b[1;2P", {0, 84, 59, 2}},    {"\x1b[21;5~", {0, 103, 68, 4}},
        {"\x1b[1;3S", {0, 107, 62, 8}},
        {"\x1b[2;5~", {0, 146, 82, 4}},   {"\x1b[3;5~", {0, 147, 83, 4}},
        {"\x1b[1;5D", {0, 115, 75, 4}},   {"\x1b[1;5C", {0, 116, 77, 4}},
        {"\x1b[1;5H", {0, 119, 71, 4}},   {"\x1b[1;5F", {0, 117, 79, 4}},
        {"\x1bOd", {0, 115, 75, 4}},      {"\x1b[6^", {0, 118, 81, 4}},
        {"\x1b[1;3A", {0, 152, 72, 8}},   {"\x1b\x1b[A", {0, 152, 72, 8}},
        {"\x1b[Z", {0, 15, 15, 2}},
        {"\x1b[E", {0, 76, 76, 0}},       {"\x1b[G", {0, 76, 76, 0}},
        {"\x1bOu", {0, 76, 76, 0}},
        {"\r", {13, 0, 28, 0}},           {"\x7f", {8, 0, 14, 0}},
        {"\x08", {8, 0, 14, 0}},          {"\t", {9, 0, 15, 0}},
        {"a", {'a', 0, 30, 0}},           {"A", {'A', 0, 30, 2}},
        {" ", {' ', 0, 57, 0}},           {"~", {'~', 0, 41, 2}},
        {"\x01", {1, 0, 30, 4}},          {"\x1a", {26, 0, 44, 4}},
        {"\x1bx", {0, 45, 45, 8}},
        {"\xc3\xa9", {0x82, 0, 0, 0}},    {"\xe2\x96\x91", {0xB0, 0, 0, 0}},
        {"\xc3\x9f", {0xE1, 0, 0, 0}},
        // Stand-ins for keys a terminal may not send.
        {"\x1d", {27, 0, 1, 4}},          {"\x1b\x1b", {27, 0, 1, 4}, true},
        {"\x1b[27;5;27~", {27, 0, 1, 4}}, {"\x1b[27;5u", {27, 0, 1, 4}},
        {"\x16", {0, 146, 82, 4}},        {"\x04", {0, 147, 83, 4}},
        {"\x1b" "1", {0, 59, 59, 0}},     {"\x1b" "0", {0, 68, 68, 0}},
        {"\x1b-", {0, 133, 87, 0}},       {"\x10", {0, 134, 88, 0}},
        {"\x1b", {27, 0, 1, 0}, true},
    };
    // clang-format on
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(Show(c.bytes));
        {
            ByteReader in;
            in.Feed(c.bytes);
            Decoded d = DecodeNext(in, c.needsIdle);
            ASSERT_EQ(d.kind, Decoded::Key);
            EXPECT_TRUE(Same(d.key, c.key)) << Show(d.key);
            EXPECT_EQ(DecodeNext(in, true).kind, Decoded::Nothing);
        }
        ByteReader in;
        for (size_t i = 0; i + 1 < c.bytes.size(); ++i) {
            in.Feed(c.bytes.substr(i, 1));
            ASSERT_EQ(DecodeNext(in, false).kind, Decoded::NeedMore)
                << "after " << i + 1 << " bytes";
            EXPECT_EQ(in.Position(), 0u);
        }
        in.Feed(c.bytes.substr(c.bytes.size() - 1));
        if (c.needsIdle) {
            ASSERT_EQ(DecodeNext(in, false).kind, Decoded::NeedMore);
        }
        Decoded d = DecodeNext(in, c.needsIdle);
        ASSERT_EQ(d.kind, Decoded::Key);
        EXPECT_TRUE(Same(d.key, c.key)) << Show(d.key);
    }
}

// What a run of bytes decodes to once the input is idle: keys, and '-' for a skipped item.
std::vector<std::string> DecodeAll(const std::string& bytes) {
    ByteReader in;
    in.Feed(bytes);
    std::vector<std::string> items;
    for (;;) {
        Decoded d = DecodeNext(in, true);
        if (d.kind == Decoded::Nothing) return items;
        if (d.kind == Decoded::NeedMore) {
            items.push_back("stuck");
            return items;
        }
        if (d.kind == Decoded::SixelGeometry) {
            items.push_back("geometry " + std::to_string(d.params.at(0)) + "x" +
                            std::to_string(d.params.at(1)));
        } else {
            items.push_back(d.kind == Decoded::Key ? Show(d.key) : "-");
        }
    }
}

// A sequence that cannot be completed gives its bytes back: the ESC becomes Esc or the
// Alt prefix and the bytes after it are typed as they are, nothing is lost or stuck.
TEST(TtyKeys, FailedParseGivesItsBytesBack) {
    const std::string altBracket = Show(pc::BiosKey(26, pc::kAlt));
    const std::string altShiftO = Show(pc::BiosKey(24, pc::kAlt | pc::kShiftLeft));
    const std::string esc = Show(pc::BiosKey(pc::kScanEsc, 0, 27));
    const std::string one = Show(pc::BiosKey(2, 0, '1'));
    const std::string enter = Show(pc::BiosKey(pc::kScanEnter, 0, 13));
    const std::string x = Show(pc::BiosKey(45, 0, 'x'));
    const std::string eAcute = Show(pc::BiosKey(0, 0, 0x82));
    struct Case {
        std::string bytes;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"\x1b[", {altBracket}},                 // Alt+[ , not a cut-off sequence
        {"\x1bO", {altShiftO}},                  // Alt+Shift+O
        {"\x1b[1\r", {altBracket, one, enter}},  // a control byte breaks the sequence
        {"\x1b\xc3\xa9", {esc, eAcute}},         // Esc, then a typed character
        {"\x1b[99~x", {"-", x}},                 // unknown but complete: skipped whole
        {"\x1b[?1;2$yx", {"-", x}},              // a terminal report: skipped whole
        {"\xa9x", {"-", x}},                     // a stray continuation byte
        {"\xc3x", {"-", x}},                     // a cut-off UTF-8 character
        {"\xe2\x82\xac", {"-"}},                 // a character the PC's page lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.bytes));
        EXPECT_EQ(DecodeAll(c.bytes), c.items);
    }
}

TEST(TtyKeys, IncompleteInputWaitsWithoutConsuming) {
    ByteReader in;
    in.Feed("q\x1b[1;");
    Decoded q = DecodeNext(in, false);
    ASSERT_EQ(q.kind, Decoded::Key);
    size_t before = in.Position();
    EXPECT_EQ(DecodeNext(in, false).kind, Decoded::NeedMore);
    EXPECT_EQ(in.Position(), before);
    in.Feed("5D");
    Decoded d = DecodeNext(in, false);
    ASSERT_EQ(d.kind, Decoded::Key);
    EXPECT_TRUE(Same(d.key, {0, 115, 75, 4})) << Show(d.key);
}

TEST(TtyKeys, DeviceAttributesAnswerTellsSixel) {
    struct Case {
        std::string bytes;
        std::vector<int> params;
        bool sixel;
    };
    const std::vector<Case> cases = {
        {"\x1b[?62;4;22c", {62, 4, 22}, true},
        {"\x1b[?1;2c", {1, 2}, false},
        {"\x1b[?4c", {4}, false},  // class 4 alone is no attribute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.bytes));
        ByteReader in;
        in.Feed(c.bytes);
        Decoded d = DecodeNext(in, false);
        ASSERT_EQ(d.kind, Decoded::DeviceAttributes);
        EXPECT_EQ(d.params, c.params);
        EXPECT_EQ(pc::tty::HasSixel(d.params), c.sixel);
    }
}

// The answer to the sixel geometry query is consumed and its size handed on; an answer
// without a size is skipped whole; one cut off or broken gives its bytes back as keys.
TEST(TtyKeys, SixelGeometryAnswerGivesTheLargestImage) {
    const std::string altBracket = Show(pc::BiosKey(26, pc::kAlt));
    const std::string enter = Show(pc::BiosKey(pc::kScanEnter, 0, 13));
    const std::string x = Show(pc::BiosKey(45, 0, 'x'));
    auto typed = [](const std::string& text) {
        std::vector<std::string> keys;
        for (char c : text) keys.push_back(DecodeAll(std::string(1, c)).at(0));
        return keys;
    };
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        std::string bytes;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"\x1b[?2;0;800;480S", {"geometry 800x480"}},
        {"\x1b[?2;0;4096;4096Sx", {"geometry 4096x4096", x}},
        {"\x1b[?2;3;0;0Sx", {"-", x}},        // status 3: the terminal does not say
        {"\x1b[?2;1Sx", {"-", x}},            // status 1 (no such item), no values
        {"\x1b[?1;0;256Sx", {"-", x}},        // colour registers, not the geometry
        {"\x1b[?2;0;800Sx", {"-", x}},        // no height
        {"\x1b[?2;0;0;480Sx", {"-", x}},      // no width
        {"\x1b[?2;0;800;480;1Sx", {"-", x}},  // a value too many
        {"\x1b[?2;0;800;480", join({altBracket}, typed("?2;0;800;480"))},       // cut off
        {"\x1b[?2;0;8\r", join(join({altBracket}, typed("?2;0;8")), {enter})},  // broken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.bytes));
        EXPECT_EQ(DecodeAll(c.bytes), c.items);
    }

    // Arriving a byte at a time, the answer waits whole until its last byte.
    const std::string answer = "\x1b[?2;0;1000;750S";
    ByteReader in;
    for (size_t i = 0; i + 1 < answer.size(); ++i) {
        in.Feed(answer.substr(i, 1));
        ASSERT_EQ(DecodeNext(in, false).kind, Decoded::NeedMore) << "after " << i + 1 << " bytes";
        EXPECT_EQ(in.Position(), 0u);
    }
    in.Feed(answer.substr(answer.size() - 1));
    Decoded d = DecodeNext(in, false);
    ASSERT_EQ(d.kind, Decoded::SixelGeometry);
    EXPECT_EQ(d.params, (std::vector<int>{1000, 750}));
    EXPECT_EQ(DecodeNext(in, false).kind, Decoded::Nothing);
}

// The documented stand-ins are what the decoder does.
TEST(TtyKeys, AlternativesTableMatchesDecoding) {
    for (const pc::tty::KeyAlternative& alt : pc::tty::KeyAlternatives()) {
        SCOPED_TRACE(alt.typed);
        ByteReader in;
        in.Feed(alt.bytes);
        Decoded d = DecodeNext(in, true);
        ASSERT_EQ(d.kind, Decoded::Key);
        pc::KeyEvent want = pc::BiosKey(alt.scan, alt.shift);
        EXPECT_TRUE(Same(d.key, {want.ascii, want.code, want.scan, want.shift})) << Show(d.key);
    }
}

}  // namespace
