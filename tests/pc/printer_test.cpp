/*
 * Checks what a printer port answers, and what bytes arrive, for each kind of sink: none, file,
 * pipe, device and the fault injector. The ports are shared by the whole process, so the fixture
 * resets them around each test. A test then binds a sink, opens the port, writes and closes it,
 * and compares the bytes that reached the scratch folder. Writing before the port is opened or
 * after it is closed gives kBadFileNumber, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pc/host/printer.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPrinters();
        // The process id keeps test programs running at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("zemro-printer-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        ResetPrinters();
        fs::remove_all(folder);
    }

    void Bind(int port, const std::string& sink) {
        std::string error;
        ASSERT_TRUE(SetPrinterSink(port, sink, error)) << sink << ": " << error;
    }
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // difference in contents.
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // when this returns.
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path folder;
};

// Control codes, a NUL and bytes above 127 pass unchanged.
const std::string kRaw("\x1b@\x1bO\x1bI\x02\r\0\xff\xc4 A\r\n\x0c", 15);

TEST_F(PrinterTest, PortsStartNotReady) {
    EXPECT_EQ(PrinterSink(1), "none");
    EXPECT_EQ(PrinterSink(2), "none");
    ASSERT_EQ(OpenPrinter(1), kDosOk) << "opening a port does not fail";
    EXPECT_EQ(PrinterWrite(1, "A"), kDeviceTimeout);
    EXPECT_EQ(PrinterWrite(1, "A"), kDeviceTimeout);
}

// Until the host attaches its ports, DOS's ports answer as ports bound to none do.
TEST_F(PrinterTest, UnattachedPortsAnswerAsTheSinkNone) {
    // The elements of a braced list are evaluated from left to right, so this is a fixed sequence
    // of calls: write before opening, open, write, close, write after closing, then the same port
    // functions on port 3, which does not exist.
    const auto answers = [] {
        return std::vector<int>{PrinterWrite(1, "A"), OpenPrinter(1),       PrinterWrite(1, "A"),
                                ClosePrinter(1),      PrinterWrite(1, "A"), OpenPrinter(3),
                                PrinterWrite(3, "A"), ClosePrinter(3)};
    };
    const std::vector<int> bound = answers();  // the host's ports, bound to none by ResetPrinters
    EXPECT_EQ(bound,
              (std::vector<int>{kBadFileNumber, kDosOk, kDeviceTimeout, kDosOk, kBadFileNumber,
                                kBadFileNumber, kBadFileNumber, kBadFileNumber}));
    // Detaches the host's ports, which is why their answers had to be taken first.
    AttachPrinterPorts(nullptr);
    EXPECT_EQ(answers(), bound);
}

TEST_F(PrinterTest, FileSinkAppendsTheExactBytes) {
    const fs::path spool = folder / "LPT1.PRN";
    // Old contents show that the sink appends and does not start the file anew.
    Write(spool, "OLD");
    Bind(1, "file:" + spool.string());
    ASSERT_EQ(OpenPrinter(1), kDosOk);
    EXPECT_EQ(PrinterWrite(1, kRaw), kDosOk);
    EXPECT_EQ(PrinterWrite(1, "second"), kDosOk);
    ClosePrinter(1);
    EXPECT_EQ(Contents(spool), "OLD" + kRaw + "second");
}

TEST_F(PrinterTest, FaultInjectorFailsOnlyTheNthWriteAfterOpening) {
    Bind(2, "fail:3");
    ASSERT_EQ(OpenPrinter(2), kDosOk);
    // Only the third write fails and the count then runs on, so writes 4 and 5 succeed. Opening
    // the port again restarts the count, so the first three entries hold once more.
    const int expected[] = {kDosOk, kDosOk, kDeviceFault, kDosOk, kDosOk};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(PrinterWrite(2, "line\r\n"), expected[i]) << "write " << i + 1;
    ClosePrinter(2);
    ASSERT_EQ(OpenPrinter(2), kDosOk);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PrinterWrite(2, "x"), expected[i]) << "reopened, write " << i + 1;
}

TEST_F(PrinterTest, FaultInjectorInFrontOfASpoolKeepsTheGoodWrites) {
    const fs::path spool = folder / "spool";
    Bind(1, "fail:2:file:" + spool.string());
    EXPECT_EQ(PrinterSink(1), "fail:2:file:" + spool.string());
    ASSERT_EQ(OpenPrinter(1), kDosOk);
    EXPECT_EQ(PrinterWrite(1, "one "), kDosOk);
    // The failed write passes nothing on, so "two " is missing from the spool. The retry is write
    // 3 and goes through.
    EXPECT_EQ(PrinterWrite(1, "two "), kDeviceFault);
    EXPECT_EQ(PrinterWrite(1, "two again "), kDosOk);
    ClosePrinter(1);
    ASSERT_EQ(OpenPrinter(1), kDosOk);
    EXPECT_EQ(PrinterWrite(1, "three "), kDosOk);
    EXPECT_EQ(PrinterWrite(1, "four"), kDeviceFault) << "counted afresh after reopening";
    ClosePrinter(1);
    EXPECT_EQ(Contents(spool), "one two again three ");
}

TEST_F(PrinterTest, PipeSinkFeedsTheCommandsInput) {
    const fs::path out = folder / "piped.bin";
    Bind(1, "pipe:cat > '" + out.string() + "'");
    ASSERT_EQ(OpenPrinter(1), kDosOk);
    EXPECT_EQ(PrinterWrite(1, kRaw), kDosOk);
    EXPECT_EQ(PrinterWrite(1, "end"), kDosOk);
    ClosePrinter(1);  // waits for the command to finish
    EXPECT_EQ(Contents(out), kRaw + "end");
}

TEST_F(PrinterTest, PipeToACommandThatEndedIsAFaultNotASignal) {
    // The command ends without reading. Writing to a pipe with no reader raises SIGPIPE, which by
    // default would end the whole test program.
    Bind(1, "pipe:exit 0");
    ASSERT_EQ(OpenPrinter(1), kDosOk);
    // More than a pipe holds: the write must meet the closed end.
    EXPECT_EQ(PrinterWrite(1, std::string(1 << 20, 'x')), kDeviceFault);
    ClosePrinter(1);
}

TEST_F(PrinterTest, DeviceSinkNeitherCreatesNorTruncates) {
    const fs::path device = folder / "lp0";
    Bind(1, "device:" + device.string());
    EXPECT_EQ(OpenPrinter(1), kDeviceIoError);
    EXPECT_FALSE(fs::exists(device));
    EXPECT_EQ(PrinterWrite(1, "x"), kBadFileNumber) << "the port did not open";

    Write(device, "ABCDEF");
    ASSERT_EQ(OpenPrinter(1), kDosOk);
    // Writing starts at the first byte and cuts nothing off: "xy" replaces "AB" and the other four
    // bytes stay.
    EXPECT_EQ(PrinterWrite(1, "xy"), kDosOk);
    ClosePrinter(1);
    EXPECT_EQ(Contents(device), "xyCDEF");
}

TEST_F(PrinterTest, UnopenableSinksAreIoErrors) {
    Bind(1, "file:" + (folder / "no" / "such" / "dir").string());
    EXPECT_EQ(OpenPrinter(1), kDeviceIoError);

    // Opening a FIFO for writing normally blocks until a reader comes, so a sink that waited would
    // hang the test here.
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Bind(1, "device:" + fifo.string());
    EXPECT_EQ(OpenPrinter(1), kDeviceIoError) << "no reader: refused, not waited for";
}

TEST_F(PrinterTest, BadSinksAreRefusedAndTheOldOneKept) {
    // Starts from a sink other than the default, since falling back to "none" would otherwise look
    // the same as keeping the old one.
    Bind(1, "fail:2");
    // The count must be a positive whole number with nothing after it but a colon and a sink. Sink
    // names are case-sensitive, and the injector may stand in front of neither "none" nor another
    // injector.
    const char* bad[] = {
        "",           "file:",       "pipe:",       "device:",       "fail:0",
        "fail:-1",    "fail:x",      "fail:3x",     "lpt",           "NONE",
        "file",       "fail:3:",     "fail:3:none", "fail:3:fail:2", "fail:3:file:",
        "fail:3:lpt", "fail::file:x"};
    for (const char* sink : bad) {
        std::string error;
        EXPECT_FALSE(SetPrinterSink(1, sink, error)) << sink;
        EXPECT_FALSE(error.empty()) << sink;
        EXPECT_EQ(PrinterSink(1), "fail:2") << sink;
    }
    std::string error;
    // Only ports 1 and 2 exist, so 3 and 0 are tried as the numbers just outside.
    EXPECT_FALSE(SetPrinterSink(3, "none", error));
    EXPECT_EQ(OpenPrinter(3), kBadFileNumber);
    EXPECT_EQ(PrinterWrite(0, "x"), kBadFileNumber);
}

TEST_F(PrinterTest, ClosedPortRefusesWrites) {
    Bind(1, "file:" + (folder / "spool").string());
    EXPECT_EQ(PrinterWrite(1, "x"), kBadFileNumber);
    ASSERT_EQ(OpenPrinter(1), kDosOk);
    ClosePrinter(1);
    EXPECT_EQ(PrinterWrite(1, "x"), kBadFileNumber);
}

}  // namespace
}  // namespace pc
