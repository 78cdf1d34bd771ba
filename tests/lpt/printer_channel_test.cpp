/*
 * Drives the printer channel through opening, sending, resetting and closing, and compares the
 * bytes in the port's spool file and the rows on the screen with fixed expectations. Each test
 * sets the shared settings and the cursor's row before OpenPrinterChannel, which returns the
 * port's number, or 0 when the printer can't be used. The spool is read once the channel is
 * closed. The fixture resets everything between tests, but the cases looped over inside one test
 * share it, so they delete the spool or clear the recorded keys and tunes themselves.
 */
#include <filesystem>
#include <string>

#include "lpt/printer_channel.h"
#include "lpt_fixture.h"
#include "pc/host/printer.h"
#include "pc/machine/text_screen.h"

namespace zemro::lpt_test {
namespace {

using ChannelTest = PrinterFixture;

// A std::string rather than a literal, so that kEsc + "@" joins text; two literals can't be added.
const std::string kEsc = "\x1b";

// Settings hold -1 for yes and 0 for no. Draft quality changes only the last byte before the
// carriage return, and makes no difference for an Other printer, which gets two line ends and no
// escape codes.
TEST_F(ChannelTest, StartupSequenceOfEachEmulationAndQuality) {
    struct Case {
        int16_t epson, other, draft;
        std::string bytes;
    };
    // The zero byte is built with std::string(1, '\0') because a literal holding it would be cut
    // short there when turned into a string.
    const Case cases[] = {
        {0, 0, 0, kEsc + "@" + kEsc + "O" + kEsc + "I" + std::string(1, '\x02') + "\r"},
        {0, 0, -1, kEsc + "@" + kEsc + "O" + kEsc + "I" + std::string(1, '\0') + "\r"},
        {-1, 0, 0, kEsc + "@" + kEsc + "O" + kEsc + "x" + std::string(1, '\x01') + "\r"},
        {-1, 0, -1, kEsc + "@" + kEsc + "O" + kEsc + "x" + std::string(1, '\0') + "\r"},
        {0, -1, 0, "\r\n\r\n"},
        {0, -1, -1, "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "epson " << c.epson << " other " << c.other << " draft " << c.draft);
        // Printed() returns the whole file, so the spool is removed to keep an earlier case's
        // bytes out of the comparison.
        std::filesystem::remove(Spool(1));
        Settings.PrinterEpson = c.epson;
        Settings.PrinterOther = c.other;
        Settings.DraftQuality = c.draft;
        pc::Locate(13, 1);
        int16_t channel = OpenPrinterChannel();
        EXPECT_EQ(channel, 1);
        // 36 + 8 + 36 = 80 columns, so the full row is compared and any remnant of the longer
        // waiting notice would show.
        EXPECT_EQ(Row(13), std::string(36, ' ') + "PRINTING" + std::string(36, ' '))
            << "the waiting notice is erased";
        ClosePrinterChannel(channel);
        EXPECT_EQ(channel, 0);
        EXPECT_EQ(Printed(), c.bytes);
    }
    EXPECT_TRUE(front_.tunes.empty()) << "a good opening makes no sound";
}

TEST_F(ChannelTest, PortFromSettingsWithPrnBeforeLpt2) {
    struct Case {
        int16_t prn, lpt2;
        std::string name;
        int device;
    };
    // PRN and LPT1 are both device 1. With both settings on, PRN wins, so the last case prints to
    // device 1 and not to 2.
    const Case cases[] = {
        {0, 0, "LPT1", 1}, {0, -1, "LPT2", 2}, {-1, 0, "PRN", 1}, {-1, -1, "PRN", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Spool(1));
        std::filesystem::remove(Spool(2));
        Settings.PortPRN = c.prn;
        Settings.PortLPT2 = c.lpt2;
        EXPECT_EQ(PrinterPortName(), c.name);
        pc::Locate(10, 1);
        int16_t channel = OpenPrinterChannel();
        EXPECT_EQ(channel, c.device);
        ClosePrinterChannel(channel);
        EXPECT_FALSE(Printed(c.device).empty());
        // 3 - device is the other port: 2 for device 1 and 1 for device 2.
        EXPECT_TRUE(Printed(3 - c.device).empty());
    }
}

// The waiting notice stands on the cursor's row while the channel opens.
TEST_F(ChannelTest, WaitingNoticeNamesThePort) {
    // Looks at the screen from inside the opening, through the front end's Wait, because the
    // notice is gone by the time OpenPrinterChannel returns. Only the first wait is recorded. Were
    // there none, row12 would stay empty and the substr below would throw.
    struct Watch : ScriptedKeys {
        std::string row12;
        int attr = 0;
        void Wait(double seconds) override {
            if (row12.empty()) {
                row12 = ScreenRows()[12];
                attr = pc::ScreenAttr(12, 33);
            }
            ScriptedKeys::Wait(seconds);
        }
    } watch;
    pc::AttachFrontEnd(&watch);
    Settings.PortLPT2 = -1;
    pc::Locate(12, 1);
    int16_t channel = OpenPrinterChannel();
    ClosePrinterChannel(channel);
    // The 17 characters are centred from offset 40 - 17 / 2 = 32. Strings count from 0 and screen
    // columns from 1, hence column 33 in the attribute check.
    EXPECT_EQ(watch.row12.substr(32, 17), "Waiting for LPT2.");
    EXPECT_EQ(watch.attr, Attr(ScreenColours.MessageColour, ScreenColours.BackgroundColour));
}

TEST_F(ChannelTest, UnreachablePrinterIsReportedAndAKeyTaken) {
    struct Case {
        std::string sink;
        int16_t prn;
        std::string message;
    };
    const Case cases[] = {
        {"none", 0, "Unable to access printer LPT1. Press any key. "},
        {"none", -1, "Unable to access printer PRN. Press any key. "},
        {"file:/nonexistent-folder/spool", 0, "Unable to access printer LPT1. Press any key. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sink);
        Bind(1, c.sink);
        Settings.PortPRN = c.prn;
        front_.seen.clear();
        front_.tunes.clear();
        Keys("x");
        pc::Locate(12, 1);
        EXPECT_EQ(OpenPrinterChannel(), 0);
        ASSERT_EQ(front_.seen.size(), 1u) << "exactly one key is waited for";
        const std::string& row = front_.seen[0][12];
        // The LPT1 message has 46 characters, so it starts at offset 40 - 23 = 17, which is screen
        // column 18; the PRN one has 45 and starts one further right.
        const std::size_t start = 40 - c.message.size() / 2;
        EXPECT_EQ(row.substr(start, c.message.size()), c.message);
        EXPECT_EQ(pc::ScreenAttr(12, static_cast<int>(start) + 1),
                  Attr(ScreenColours.PromptColour, ScreenColours.BackgroundColour));
        EXPECT_EQ(front_.Count(kClickTune), 1);
        EXPECT_FALSE(pc::CursorVisible());
        EXPECT_EQ(pc::ForegroundColour(), ScreenColours.TextColour);
        EXPECT_EQ(pc::PrinterWrite(1, "x"), pc::kBadFileNumber) << "the port is closed again";
    }
}

// The default start-up goes out in two writes, and a fault in either must make the opening fail.
// The message is still on its row after the key is taken.
TEST_F(ChannelTest, StartupFaultMakesTheChannelUnusable) {
    for (int failing = 1; failing <= 2; ++failing) {
        SCOPED_TRACE(failing);
        FailWrite(failing);
        Keys("x");
        pc::Locate(12, 1);
        EXPECT_EQ(OpenPrinterChannel(), 0);
        EXPECT_NE(Row(12).find("Unable to access printer LPT1."), std::string::npos);
    }
}

// IBM emulation passes codes through except 16, 17, 24 and 25, which are replaced for every
// printer. Epson and Other share the plain column: line-drawing characters become =, | or -, and
// the remaining codes outside plain ASCII listed here become blanks.
TEST_F(ChannelTest, TextConvertedForTheEmulation) {
    struct Case {
        unsigned char code;
        char ibm;    // what IBM emulation prints
        char plain;  // what Epson and Other print
    };
    const Case cases[] = {
        {16, '>', '>'},     {17, '<', '<'},     {24, '^', '^'},     {25, '.', '.'},
        {205, '\xCD', '='}, {179, '\xB3', '|'}, {182, '\xB6', '|'}, {186, '\xBA', '|'},
        {195, '\xC3', '|'}, {197, '\xC5', '|'}, {199, '\xC7', '|'}, {206, '\xCE', '|'},
        {215, '\xD7', '|'}, {191, '\xBF', '-'}, {194, '\xC2', '-'}, {196, '\xC4', '-'},
        {217, '\xD9', '-'}, {218, '\xDA', '-'}, {249, '\xF9', '-'}, {250, '\xFA', '-'},
        {183, '\xB7', ' '}, {198, '\xC6', ' '}, {201, '\xC9', ' '}, {248, '\xF8', ' '},
        {1, '\x01', ' '},   {27, '\x1b', ' '},  {127, '\x7f', ' '}, {255, '\xFF', ' '},
        {'A', 'A', 'A'},    {'~', '~', '~'},    {'!', '!', '!'},
    };
    struct Emulation {
        int16_t epson, other;
    };
    for (const Emulation e : {Emulation{0, 0}, Emulation{-1, 0}, Emulation{0, -1}}) {
        Settings.PrinterEpson = e.epson;
        Settings.PrinterOther = e.other;
        const bool ibm = !e.epson && !e.other;
        for (const Case& c : cases) {
            // The b after the code keeps a blank replacement from being trimmed as a trailing one:
            // code 248 on an Epson gives "a b". The two blanks at the end must go.
            const std::string text = std::string("a") + static_cast<char>(c.code) + "b  ";
            const std::string expected = std::string("a") + (ibm ? c.ibm : c.plain) + "b";
            EXPECT_EQ(PrinterText(text), expected) << "code " << int(c.code)
                                                   << (ibm       ? " IBM"
                                                       : e.epson ? " Epson"
                                                                 : " Other");
        }
        EXPECT_EQ(PrinterText("   "), "");
        EXPECT_EQ(PrinterText("  x"), "  x") << "leading blanks stay";
    }
}

// Three lines after an Other printer's start-up; the third write of them faults once.
TEST_F(ChannelTest, FaultOnALineOffersRetryOrWithdrawal) {
    struct Case {
        std::string keys;
        int16_t third;
        std::string printed;
        int clicks;
    };
    const std::string startup = "\r\n\r\n";
    const Case cases[] = {
        {"<Enter>", -1, startup + "line 1line 2line 3", 0},
        {"x<F1><C-Esc><Enter>", -1, startup + "line 1line 2line 3", 3},
        {"<Esc>", 0, startup + "line 1line 2", 0},
        {"q<Esc>", 0, startup + "line 1line 2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        std::filesystem::remove(Spool(1));
        Settings.PrinterOther = -1;
        FailWrite(4);
        pc::Locate(13, 1);
        const int16_t channel = OpenPrinterChannel();
        ASSERT_EQ(channel, 1);
        // Cleared after the opening, so that the counts below belong to the failure prompt alone.
        front_.seen.clear();
        front_.tunes.clear();
        Keys(c.keys);
        EXPECT_EQ(SendPrinterLine("line 1", channel, 16), -1);
        EXPECT_EQ(SendPrinterLine("line 2   ", channel, 16), -1);
        EXPECT_EQ(SendPrinterLine("line 3", channel, 16), c.third);
        ASSERT_FALSE(front_.seen.empty());
        const std::string prompt = "PRINTING FAILURE.  <Esc>:Withdraw   <Enter>:Try again";
        EXPECT_EQ(front_.seen[0][16].substr(40 - prompt.size() / 2, prompt.size()), prompt);
        EXPECT_EQ(front_.Count(kBeepTune), 1);
        // Each key that is neither Esc nor Enter clicks and leaves the prompt standing: x, F1 and
        // Ctrl-Esc make three.
        EXPECT_EQ(front_.Count(kClickTune), c.clicks);
        EXPECT_EQ(Row(16), std::string(80, ' ')) << "the prompt is erased";
        EXPECT_EQ(pc::ForegroundColour(), 0);
        EXPECT_EQ(pc::BackgroundColour(), 7);
        if (c.third == 0) {
            EXPECT_EQ(pc::PrinterWrite(1, "x"), pc::kBadFileNumber)
                << "withdrawal closes the channel";
        } else {
            // The channel is const here, and ClosePrinterChannel sets its argument to 0, so the
            // port is closed directly.
            pc::ClosePrinter(channel);
        }
        EXPECT_EQ(Printed(), c.printed);
    }
}

// Blanks are trimmed to nothing, and sending nothing counts as success, so both calls return -1.
// The start-up uses up write 1, leaving the fault waiting on write 2.
TEST_F(ChannelTest, EmptyLineSendsNothing) {
    Settings.PrinterOther = -1;
    FailWrite(2);  // a write would fault and ask; none may happen
    pc::Locate(13, 1);
    int16_t channel = OpenPrinterChannel();
    EXPECT_EQ(SendPrinterLine("    ", channel, 16), -1);
    EXPECT_EQ(SendPrinterBytes("", channel, 16), -1);
    ClosePrinterChannel(channel);
    EXPECT_EQ(Printed(), "\r\n\r\n");
}

TEST_F(ChannelTest, ResetPrinterClearsTheChannelOnlyWhenItFails) {
    pc::Locate(13, 1);
    int16_t channel = OpenPrinterChannel();
    ResetPrinter(channel);
    EXPECT_EQ(channel, 1);
    ClosePrinterChannel(channel);
    // The start-up also ends in a carriage return, so this shows only that ESC @ comes last.
    EXPECT_TRUE(Printed().ends_with("\r" + kEsc + "@"));

    FailWrite(3);  // the two start-up writes pass, the reset fails
    channel = OpenPrinterChannel();
    ASSERT_EQ(channel, 1);
    ResetPrinter(channel);
    EXPECT_EQ(channel, 0);
    EXPECT_EQ(pc::PrinterWrite(1, "x"), pc::kBadFileNumber) << "closed, no prompt shown";
}

}  // namespace
}  // namespace zemro::lpt_test
