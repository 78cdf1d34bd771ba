// File handles, reading and writing, whole-file operations and the fault hook.
#include "dos_fixture.h"
#include "pc/host/host_files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>

namespace {

using namespace pc;

using DosFiles = DosTest;

// Reads from the current position to the end in pieces of seven bytes and stops at the first short
// one. A text of 5 bytes takes one read; one of 14 takes three, the last of which gets nothing.
// The handle must be open in a mode that can read.
std::string ReadAll(int handle) {
    std::string text;
    char chunk[7];
    size_t got = 0;
    do {
        EXPECT_EQ(ReadFile(handle, chunk, sizeof chunk, got), kDosOk);
        text.append(chunk, got);
    } while (got == sizeof chunk);
    return text;
}

// One handle variable serves all the modes in turn, and each part closes its file before the next
// opens it, since a file open for writing cannot be opened a second time. NEW.TXT is carried from
// part to part: "abc" from Output, "abcde" after Append, then read by Input.
TEST_F(DosFiles, ModesReadWriteAndCreateAsTheEraDid) {
    Put("OLD.TXT", "old text");
    int h = 0;
    // Output creates in capitals, truncates, and is write only.
    ASSERT_EQ(OpenFile("new.txt", OpenMode::Output, h), kDosOk);
    // Handles count from 1, so 0 is never a valid one.
    EXPECT_EQ(h, 1);
    ASSERT_EQ(WriteFile(h, "abc", 3), kDosOk);
    char buffer[4];
    size_t got = 0;
    EXPECT_EQ(ReadFile(h, buffer, 4, got), kBadFileMode);
    // The length already counts the three bytes written, before the file is closed.
    EXPECT_EQ(FileLength(h), 3);
    ASSERT_EQ(CloseFile(h), kDosOk);
    EXPECT_EQ(Host("NEW.TXT"), "abc");
    // Opening for Output is enough to empty an existing file; nothing is written before the close.
    ASSERT_EQ(OpenFile("OLD.TXT", OpenMode::Output, h), kDosOk);
    ASSERT_EQ(CloseFile(h), kDosOk);
    EXPECT_EQ(Host("OLD.TXT"), "");

    // Append writes at the end.
    ASSERT_EQ(OpenFile("NEW.TXT", OpenMode::Append, h), kDosOk);
    // Append starts behind the three bytes already there, so the next write joins "de" to "abc".
    EXPECT_EQ(FilePosition(h), 3);
    ASSERT_EQ(WriteFile(h, "de", 2), kDosOk);
    ASSERT_EQ(CloseFile(h), kDosOk);
    EXPECT_EQ(Host("NEW.TXT"), "abcde");

    // Input reads only; a missing file is not created.
    EXPECT_EQ(OpenFile("MISSING.TXT", OpenMode::Input, h), kFileNotFound);
    EXPECT_FALSE(fs::exists(drive_ / "MISSING.TXT"));
    ASSERT_EQ(OpenFile("NEW.TXT", OpenMode::Input, h), kDosOk);
    EXPECT_EQ(WriteFile(h, "x", 1), kBadFileMode);
    EXPECT_EQ(ReadAll(h), "abcde");
    ASSERT_EQ(CloseFile(h), kDosOk);

    // Binary creates when missing, reads and writes anywhere.
    ASSERT_EQ(OpenFile("DATA.BIN", OpenMode::Binary, h), kDosOk);
    ASSERT_EQ(WriteFile(h, "0123456789", 10), kDosOk);
    // Reads and writes share one position. Writing "xy" at 4 replaces "45" and leaves the position
    // at 6, so the following read of four bytes gets "6789".
    ASSERT_EQ(SeekFile(h, 4), kDosOk);
    ASSERT_EQ(WriteFile(h, "xy", 2), kDosOk);
    EXPECT_EQ(FilePosition(h), 6);
    ASSERT_EQ(ReadFile(h, buffer, 4, got), kDosOk);
    EXPECT_EQ(std::string(buffer, got), "6789");
    // At the end of the file ReadFile succeeds with a count of 0. ReadLine, in contrast, reports
    // kInputPastEnd there.
    ASSERT_EQ(ReadFile(h, buffer, 4, got), kDosOk);
    EXPECT_EQ(got, 0u);
    ASSERT_EQ(SeekFile(h, 12), kDosOk);  // past the end: the gap fills with zeros
    ASSERT_EQ(WriteFile(h, "E", 1), kDosOk);
    // Ten bytes were there and the seek went to 12, so bytes 10 and 11 are the gap and "E" is byte
    // 12, which makes 13.
    EXPECT_EQ(FileLength(h), 13);
    ASSERT_EQ(FlushFile(h), kDosOk);
    ASSERT_EQ(CloseFile(h), kDosOk);
    // The length is given because the literal holds zero bytes; without it the string would end at
    // the first of them.
    EXPECT_EQ(Host("DATA.BIN"), std::string("0123xy6789\0\0E", 13));

    // A directory is no file.
    fs::create_directory(drive_ / "DIR");
    EXPECT_EQ(OpenFile("DIR", OpenMode::Input, h), kPathFileAccessError);
    EXPECT_EQ(OpenFile("DIR", OpenMode::Binary, h), kPathFileAccessError);
}

// Covers zero, a negative number, a number that could be a handle but is not open, and large
// numbers. FileLength and FilePosition have no error result, so they answer -1 instead.
TEST_F(DosFiles, BadHandlesAreRefused) {
    char buffer[1];
    size_t got = 0;
    std::string line;
    for (int handle : {0, 1, -1, 16, 1000}) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(ReadFile(handle, buffer, 1, got), kBadFileNumber);
        EXPECT_EQ(WriteFile(handle, "x", 1), kBadFileNumber);
        EXPECT_EQ(ReadLine(handle, line), kBadFileNumber);
        EXPECT_EQ(SeekFile(handle, 0), kBadFileNumber);
        EXPECT_EQ(FlushFile(handle), kBadFileNumber);
        EXPECT_EQ(CloseFile(handle), kBadFileNumber);
        EXPECT_EQ(FileLength(handle), -1);
        EXPECT_EQ(FilePosition(handle), -1);
    }
    int h = 0;
    ASSERT_EQ(OpenFile("A.TXT", OpenMode::Binary, h), kDosOk);
    // The handle is good here and only the position is not, yet the error is the same
    // kBadFileNumber.
    EXPECT_EQ(SeekFile(h, -1), kBadFileNumber);
    ASSERT_EQ(CloseFile(h), kDosOk);
    EXPECT_EQ(CloseFile(h), kBadFileNumber);  // closed twice
}

// The limit is not written into the test: it opens files until one is refused and asks only for at
// least eight handles.
TEST_F(DosFiles, HandlesStartAtOneReuseTheLowestAndRunOut) {
    std::vector<int> handles;
    for (int i = 0;; ++i) {
        int h = 0;
        const int error = OpenFile("F" + std::to_string(i) + ".TXT", OpenMode::Output, h);
        if (error != kDosOk) {
            EXPECT_EQ(error, kTooManyFiles);
            break;
        }
        ASSERT_EQ(h, i + 1);
        handles.push_back(h);
        // Ends the loop if the handles never run out.
        ASSERT_LT(i, 100);
    }
    EXPECT_GE(handles.size(), 8u);
    // The refused open must not have created its file. If F0.TXT to F7.TXT took the eight handles,
    // F8.TXT is the one refused and must be missing; the number of handles is also the number in
    // its name.
    EXPECT_FALSE(fs::exists(drive_ / ("F" + std::to_string(handles.size()) + ".TXT")));
    // With all the handles taken, closing the third leaves a single free one, which the next open
    // must get.
    ASSERT_EQ(CloseFile(3), kDosOk);
    int h = 0;
    ASSERT_EQ(OpenFile("AGAIN.TXT", OpenMode::Output, h), kDosOk);
    EXPECT_EQ(h, 3);
    CloseAllFiles();
    // AGAIN.TXT was open for Output, so opening it again also shows that CloseAllFiles gave up its
    // claim on the file and not just the handle number.
    ASSERT_EQ(OpenFile("AGAIN.TXT", OpenMode::Input, h), kDosOk);
    EXPECT_EQ(h, 1);
}

// Two handles may share a file only when both read it. It does not matter which of the two came
// first: a reader also keeps a later writer out.
TEST_F(DosFiles, AFileOpenForWritingCannotBeOpenedAgain) {
    struct Case {
        OpenMode first, second;
        int error;
    };
    const Case cases[] = {
        {OpenMode::Output, OpenMode::Input, kFileAlreadyOpen},
        {OpenMode::Binary, OpenMode::Binary, kFileAlreadyOpen},
        {OpenMode::Append, OpenMode::Output, kFileAlreadyOpen},
        {OpenMode::Input, OpenMode::Output, kFileAlreadyOpen},
        {OpenMode::Input, OpenMode::Binary, kFileAlreadyOpen},
        {OpenMode::Input, OpenMode::Input, kDosOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.first) * 10 + static_cast<int>(c.second));
        // Written afresh for each case, because a first open for Output empties it.
        Put("SHARED.TXT", "content");
        int first = 0, second = 0;
        ASSERT_EQ(OpenFile("SHARED.TXT", c.first, first), kDosOk);
        // Another spelling of the same file is the same file.
        EXPECT_EQ(OpenFile("c:\\shared.txt", c.second, second), c.error);
        if (c.error == kDosOk) {
            EXPECT_EQ(CloseFile(second), kDosOk);
        }
        ASSERT_EQ(CloseFile(first), kDosOk);
        // A refused second open must not have touched the file. The case Input then Output shows
        // it best: the text would be gone if the file were emptied before the check. When the
        // first open was Output, the file is rightly empty.
        if (c.first != OpenMode::Output) {
            EXPECT_EQ(Host("SHARED.TXT"), "content");
        }
    }
    int h = 0;
    // An open file also holds off the operations that work by name, even those that would only
    // read it, such as CopyFile from it and ReadWholeFile. FileExists still answers.
    ASSERT_EQ(OpenFile("SHARED.TXT", OpenMode::Binary, h), kDosOk);
    EXPECT_EQ(DeleteFile("SHARED.TXT"), kFileAlreadyOpen);
    EXPECT_EQ(RenameFile("SHARED.TXT", "OTHER.TXT"), kFileAlreadyOpen);
    EXPECT_EQ(ReplaceFile("SHARED.TXT", Bytes("x")), kFileAlreadyOpen);
    EXPECT_EQ(CopyFile("SHARED.TXT", "COPY.TXT"), kFileAlreadyOpen);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadWholeFile("SHARED.TXT", bytes), kFileAlreadyOpen);
    EXPECT_TRUE(FileExists("SHARED.TXT"));
}

TEST_F(DosFiles, ReadsLinesEndedByCrLfOrLf) {
    // The literal is split after \x1A because the letters "af" that follow are hex digits and
    // would be taken into the escape.
    Put("LINES.TXT", std::string("first\r\nsecond\n\nfour\r\n") + std::string(600, 'L') +
                         "\nlast\x1A"
                         "after the end mark");
    int h = 0;
    ASSERT_EQ(OpenFile("LINES.TXT", OpenMode::Input, h), kDosOk);
    std::string line;
    // The empty string is the line between the two newlines after "second". The line of 600
    // letters must come back in one piece, and "last" ends at the 0x1A byte instead of at a
    // newline.
    for (const std::string& expected :
         {std::string("first"), std::string("second"), std::string(), std::string("four"),
          std::string(600, 'L'), std::string("last")}) {
        ASSERT_EQ(ReadLine(h, line), kDosOk);
        EXPECT_EQ(line, expected);
    }
    // Asked twice because the end must stay the end: a second call may not go on to the text
    // behind the mark.
    EXPECT_EQ(ReadLine(h, line), kInputPastEnd);
    EXPECT_EQ(ReadLine(h, line), kInputPastEnd);
    ASSERT_EQ(CloseFile(h), kDosOk);

    // Text after the last newline still counts as a line and is returned once; only the call after
    // that reports the end.
    Put("TAIL.TXT", "no newline");
    ASSERT_EQ(OpenFile("TAIL.TXT", OpenMode::Input, h), kDosOk);
    ASSERT_EQ(ReadLine(h, line), kDosOk);
    EXPECT_EQ(line, "no newline");
    EXPECT_EQ(ReadLine(h, line), kInputPastEnd);
    ASSERT_EQ(CloseFile(h), kDosOk);

    ASSERT_EQ(OpenFile("OUT.TXT", OpenMode::Output, h), kDosOk);
    EXPECT_EQ(ReadLine(h, line), kBadFileMode);
}

// A write through a handle changes the file itself, so what fitted before the error stays in it.
// ReplaceFile differs in this: it leaves the old file whole.
TEST_F(DosFiles, DiskFullCutsAnInPlaceWriteWhereItStruck) {
    Put("DATA.BIN", "0123456789");
    int h = 0;
    ASSERT_EQ(OpenFile("DATA.BIN", OpenMode::Binary, h), kDosOk);
    ASSERT_EQ(SeekFile(h, 8), kDosOk);
    // Lets three more bytes through and then fails. The write starts at 8, so "ABC" lands on bytes
    // 8 to 10, and position and length both become 11, one more than the old length.
    SetDosFault({DosFault::Kind::Error, 3, kDiskFull});
    EXPECT_EQ(WriteFile(h, "ABCDEF", 6), kDiskFull);
    EXPECT_EQ(FilePosition(h), 11);
    EXPECT_EQ(FileLength(h), 11);
    EXPECT_EQ(WriteFile(h, "G", 1), kDiskFull);  // the disk stays full
    // The fault stays in force until it is cleared, so it is taken away before the file is closed.
    SetDosFault({});
    ASSERT_EQ(CloseFile(h), kDosOk);
    EXPECT_EQ(Host("DATA.BIN"), "01234567ABC");

    // Any error number can be injected; a write that just fits still succeeds.
    ASSERT_EQ(OpenFile("OTHER.BIN", OpenMode::Output, h), kDosOk);
    // Setting a fault starts a new count. Four bytes use up the allowance exactly and succeed; the
    // fifth is the first to fail.
    SetDosFault({DosFault::Kind::Error, 4, kDeviceIoError});
    EXPECT_EQ(WriteFile(h, "abcd", 4), kDosOk);
    EXPECT_EQ(WriteFile(h, "e", 1), kDeviceIoError);
    ASSERT_EQ(CloseFile(h), kDosOk);
    EXPECT_EQ(Host("OTHER.BIN"), "abcd");
}

TEST_F(DosFiles, ReplaceFileLeavesTheOldFileWholeOnAFailedWrite) {
    ASSERT_EQ(ReplaceFile("zemro2d.ini", Bytes("first")), kDosOk);
    EXPECT_EQ(HostNames(), std::set<std::string>{"ZEMRO2D.INI"});
    EXPECT_EQ(Host("ZEMRO2D.INI"), "first");
    ASSERT_EQ(ReplaceFile("ZEMRO2D.INI", Bytes("second, longer")), kDosOk);
    EXPECT_EQ(Host("ZEMRO2D.INI"), "second, longer");

    // The new text has 18 bytes, so these faults strike before the first byte, early on and late
    // in the write. The fault is set again in each round to get a fresh count.
    for (uint64_t after : {0, 5, 13}) {
        SCOPED_TRACE(after);
        SetDosFault({DosFault::Kind::Error, after, kDiskFull});
        EXPECT_EQ(ReplaceFile("ZEMRO2D.INI", Bytes("third, the longest")), kDiskFull);
        EXPECT_EQ(Host("ZEMRO2D.INI"), "second, longer");
        EXPECT_EQ(HostNames(), std::set<std::string>{"ZEMRO2D.INI"});  // no temporary left
    }
    SetDosFault({});

    // The file keeps its permissions; a read-only file is not replaced.
    fs::permissions(drive_ / "ZEMRO2D.INI", fs::perms::owner_read | fs::perms::owner_write);
    // The new bytes come in a file of their own, so the old file's permissions have to be carried
    // over to it.
    ASSERT_EQ(ReplaceFile("ZEMRO2D.INI", Bytes("fourth")), kDosOk);
    EXPECT_EQ(fs::status(drive_ / "ZEMRO2D.INI").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(drive_ / "ZEMRO2D.INI", fs::perms::owner_read);
    // On the host, renaming over a file asks only for the right to write to its folder, so a
    // read-only file is kept only because ReplaceFile looks at its permissions.
    EXPECT_EQ(ReplaceFile("ZEMRO2D.INI", Bytes("fifth")), kPathFileAccessError);
    EXPECT_EQ(Host("ZEMRO2D.INI"), "fourth");
    fs::create_directory(drive_ / "DIR");
    EXPECT_EQ(ReplaceFile("DIR", Bytes("x")), kPathFileAccessError);
    EXPECT_EQ(ReplaceFile("\\NODIR\\X.TXT", Bytes("x")), kPathNotFound);
}

// Begin, Write and Commit do in steps what ReplaceFile does in one call. Until Commit the old file
// stays in place under its name, and an object that goes away without Commit takes its unfinished
// file with it.
TEST_F(DosFiles, AFileReplacementWrittenInPiecesAppearsOnlyWhenCommitted) {
    Put("ZM2D30.EXE", "old program");
    {
        FileReplacement file;
        ASSERT_EQ(file.Begin("ZM2D30.EXE"), kDosOk);
        ASSERT_EQ(file.Write("new ", 4), kDosOk);
        ASSERT_EQ(file.Write("program", 7), kDosOk);
        EXPECT_EQ(Host("ZM2D30.EXE"), "old program");
        EXPECT_TRUE(FileExists("ZM2D30.EXE"));
        ASSERT_EQ(file.Commit(), kDosOk);
    }
    EXPECT_EQ(Host("ZM2D30.EXE"), "new program");

    // A fault in the second piece, or a replacement never committed, leaves the old file
    // and no trace of the new one; writing after the fault is refused.
    SetDosFault({DosFault::Kind::Error, 6, kDiskFull});
    {
        // The fault lets six bytes through in all, counted over both writes: "third" uses five,
        // and the second piece fails after its first byte.
        FileReplacement file;
        ASSERT_EQ(file.Begin("ZM2D30.EXE"), kDosOk);
        ASSERT_EQ(file.Write("third", 5), kDosOk);
        EXPECT_EQ(file.Write(" program", 8), kDiskFull);
        // The failed write has ended the replacement. Later calls find nothing open and get
        // kBadFileNumber, so a Commit that ignored the error cannot put a cut file in place.
        EXPECT_EQ(file.Write("x", 1), kBadFileNumber);
        EXPECT_EQ(file.Commit(), kBadFileNumber);
    }
    SetDosFault({});
    {
        // The inner block ends without Commit, and the object's end must remove what was written.
        // The checks on the folder come after it for that reason.
        FileReplacement file;
        ASSERT_EQ(file.Begin("NEW.TXT"), kDosOk);
        ASSERT_EQ(file.Write("x", 1), kDosOk);
    }
    EXPECT_EQ(Host("ZM2D30.EXE"), "new program");
    EXPECT_EQ(HostNames(), std::set<std::string>{"ZM2D30.EXE"});

    // The same folder gets a second letter that is read only. Begin is refused through A: although
    // C: can write there, so the mapping decides and not the folder.
    ASSERT_EQ(MapDrive('A', drive_, true), kDosOk);
    FileReplacement file;
    EXPECT_EQ(file.Begin("A:\\ZM2D30.EXE"), kPermissionDenied);
    // The same object can be asked again after a refused Begin.
    EXPECT_EQ(file.Begin("C:\\NODIR\\X.TXT"), kPathNotFound);
}

// Each round runs ReplaceFile in a child process that the fault kills after a given number of
// bytes, then looks at the folder from the parent. A killed process cannot clean up, so the old
// file must be whole at each moment before the new one takes its place.
TEST_F(DosFiles, AKillDuringReplaceLeavesTheOldOrTheNewFileNeverAPart) {
    const std::string oldBytes(3000, 'o');
    const std::string newBytes = std::string(5000, 'n') + "end";
    // The new file has 5003 bytes. 5002 kills the child with one byte to go, while 5003 and 9000
    // are never exceeded, so those two replacements finish.
    for (uint64_t after : {uint64_t{0}, uint64_t{1}, uint64_t{2999}, uint64_t{5002}, uint64_t{5003},
                           uint64_t{9000}}) {
        SCOPED_TRACE(after);
        Put("MNOQ1993.ZMS", oldBytes);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set after the fork, so the fault exists in the child alone and the parent can go on
            // working.
            SetDosFault({DosFault::Kind::Kill, after, kDiskFull});
            const int error = ReplaceFile("MNOQ1993.ZMS", Bytes(newBytes));
            // _exit skips the destructors and the flushing of streams; a plain return would let
            // the child run on through the rest of the tests as a second copy of the program.
            _exit(error == kDosOk ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool cut = after < newBytes.size();
        if (cut) {
            // Without this check a fault that never struck could pass for a replacement that
            // survived it.
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        EXPECT_EQ(Host("MNOQ1993.ZMS"), cut ? oldBytes : newBytes);
        // Whatever the crash left behind is not a DOS name.
        std::vector<DirEntry> list;
        ASSERT_EQ(ListFiles("*.*", list), kDosOk);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].name, "MNOQ1993.ZMS");
        EXPECT_EQ(list[0].size, cut ? oldBytes.size() : newBytes.size());
    }
}

// The hidden names in the drive's folder, sorted.
std::vector<std::string> HiddenNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // directory_iterator leaves out "." and "..", so a name that starts with a dot is a real
        // entry.
        if (name[0] == '.') names.push_back(name);
    }
    // The host gives entries in no fixed order, and the callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// A temporary file is named after its target, the process that wrote it and a number, as in
// .A.TXT.~123-1. It may be removed only if the whole pattern fits and that process is gone.
TEST_F(DosFiles, LeftoversOfKilledReplacementsAreRemovedAndNothingElse) {
    // Two replacements killed half-way leave their temporary files behind.
    for (const char* name : {"MNOQ1993.ZMS", "ZEMRO2D.INI"}) {
        Put(name, "old");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Kills the child after two of the nine bytes, while the temporary file exists and the
            // target is still the old one.
            SetDosFault({DosFault::Kind::Kill, 2, kDiskFull});
            ReplaceFile(name, Bytes("new bytes"));
            _exit(0);
        }
        int status = 0;
        // Waiting matters beyond the status: until the parent has collected it, a dead child keeps
        // its process number and would still look alive.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    ASSERT_EQ(HiddenNames(drive_).size(), 2u);
    // Names that only look alike, and a live process's file, are not ours to remove.
    const std::string live = ".A.TXT.~" + std::to_string(getpid()) + "-1";
    for (const std::string& other :
         {live, std::string(".profile"), std::string(".X.~abc-1"), std::string(".X.~123-")})
        std::ofstream(drive_ / other) << "keep";

    // Replacing one file removes only that file's leftover.
    ASSERT_EQ(ReplaceFile("MNOQ1993.ZMS", Bytes("newer")), kDosOk);
    std::vector<std::string> hidden = HiddenNames(drive_);
    // rfind with position 0 tests whether the name starts with the prefix. The leftover of the
    // other file must survive this replacement.
    EXPECT_EQ(std::count_if(hidden.begin(), hidden.end(),
                            [](const std::string& n) { return n.rfind(".ZEMRO2D.INI.~", 0) == 0; }),
              1);
    EXPECT_EQ(
        std::count_if(hidden.begin(), hidden.end(),
                      [](const std::string& n) { return n.rfind(".MNOQ1993.ZMS.~", 0) == 0; }),
        0);

    // The sweep of a directory removes the rest of ours.
    EXPECT_EQ(RemoveLeftoverTemporaries("C:\\"), 1);
    hidden = HiddenNames(drive_);
    // Two of these fail the pattern: one has letters where the process number belongs, the other
    // has nothing after the dash. The list is sorted to match what HiddenNames returns.
    std::vector<std::string> kept{live, ".X.~123-", ".X.~abc-1", ".profile"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(hidden, kept);
    // The sweep took the temporary file only; the file it was meant to replace still has its old
    // contents.
    EXPECT_EQ(Host("ZEMRO2D.INI"), "old");
    EXPECT_EQ(RemoveLeftoverTemporaries("C:\\NODIR"), 0);
}

// A folder is listed for leftovers once per run: later replacements in it take their
// own leftovers from that listing, so that replacing many files beside many others does
// not list the folder again for each.
TEST_F(DosFiles, AFolderIsListedForLeftoversOncePerRun) {
    // A child that exits at once and is waited for gives a process number that no longer belongs
    // to anyone, so made-up leftovers can carry it without a real kill.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    for (const char* name : {".A.TXT.~", ".B.TXT.~"})
        std::ofstream(drive_ / (name + dead + "-1")) << "left";

    // The first replacement in this folder lists it. A.TXT's leftover goes at once; B.TXT's has
    // been seen but waits for a replacement of B.TXT.
    ASSERT_EQ(ReplaceFile("C:\\A.TXT", Bytes("a")), kDosOk);
    EXPECT_EQ(HostNames(), (std::set<std::string>{"A.TXT", ".B.TXT.~" + dead + "-1"}));
    // Left after the listing: not seen by this run, not even by its own file's replacement.
    std::ofstream(drive_ / (".A.TXT.~" + dead + "-2")) << "left later";
    ASSERT_EQ(ReplaceFile("C:\\A.TXT", Bytes("a2")), kDosOk);
    // Removes B.TXT's leftover from the earlier listing. The "-2" file of A.TXT stays, which shows
    // that the folder was not listed again.
    ASSERT_EQ(ReplaceFile("C:\\B.TXT", Bytes("b")), kDosOk);
    EXPECT_EQ(HostNames(), (std::set<std::string>{"A.TXT", "B.TXT", ".A.TXT.~" + dead + "-2"}));
    // The next run lists the folder again.
    ResetDos();
    // ResetDos begins a new run within the same process; the drive is mapped again before it is
    // used.
    ASSERT_EQ(MapDrive('C', drive_), kDosOk);
    ASSERT_EQ(ReplaceFile("C:\\A.TXT", Bytes("a3")), kDosOk);
    // The new listing found the "-2" file, so it is gone as well.
    EXPECT_EQ(HostNames(), (std::set<std::string>{"A.TXT", "B.TXT"}));
}

// A host tool's scratch folder: what killed runs left of its own name goes when the next
// is made, and only that; the new folder goes when its owner does.
TEST_F(DosFiles, ScratchFoldersOfGoneRunsAreRemovedAndNothingElse) {
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone), live = std::to_string(getpid());

    // The leftover folder has a folder with a file inside, so removing it must go all the way
    // down.
    fs::create_directories(drive_ / (".zemro-plot.~" + dead + "-1") / "T");
    std::ofstream(drive_ / (".zemro-plot.~" + dead + "-1") / "T" / "ZEMRO2D.AGI") << "glyphs";
    const fs::path outside = drive_ / "outside";
    fs::create_directory(outside);
    std::ofstream(outside / "keep") << "keep";
    // Not ours to remove: a live run's folder, another tool's, a file or a link of the
    // pattern, and names that only look alike.
    const std::vector<std::string> kept = {".zemro-build.~" + dead + "-1",
                                           ".zemro-plot.~" + dead + "-2",
                                           ".zemro-plot.~" + dead + "-3",
                                           ".zemro-plot.~" + live + "-1",
                                           ".zemro-plot.~x-1",
                                           "zemro-plot-Ab12Cd"};
    // The names are used by index: 0 is another tool's folder, 1 a file, 2 a link, and the loop
    // makes folders of the rest. A name added to the list belongs at the end.
    fs::create_directory(drive_ / kept[0]);
    std::ofstream(drive_ / kept[1]) << "a file";
    fs::create_directory_symlink(outside, drive_ / kept[2]);
    for (size_t i = 3; i < kept.size(); ++i) fs::create_directory(drive_ / kept[i]);

    // Declared outside the block so that the path can still be checked after the scratch folder's
    // owner has gone.
    fs::path made;
    {
        ScratchFolder scratch;
        // Make does both jobs, removing the old folder of the gone run and making a new one.
        ASSERT_TRUE(scratch.Make(drive_, "zemro-plot"));
        made = scratch.path();
        EXPECT_EQ(made.parent_path(), drive_);
        // The number at the end is left open. The name ending in "-1" for this process is already
        // taken by a folder that has to stay, so Make must find another.
        EXPECT_EQ(made.filename().string().rfind(".zemro-plot.~" + live + "-", 0), 0u) << made;
        EXPECT_TRUE(fs::is_directory(made));
        // Gives the folder some content, so its owner must remove more than an empty folder.
        std::ofstream(made / "ZEMRO2D.AGI") << "glyphs";
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_FALSE(fs::exists(drive_ / (".zemro-plot.~" + dead + "-1")));
    // symlink_status looks at the link itself; fs::exists on the plain path would follow it and
    // tell only about the target.
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(fs::symlink_status(drive_ / name))) << name;
    // Shows that the link was not followed while the old folders were removed.
    EXPECT_TRUE(fs::exists(outside / "keep"));
}

TEST_F(DosFiles, DeletesRenamesCopiesAndTellsWhatExists) {
    Put("A.TXT", "alpha");
    fs::create_directory(drive_ / "DIR");

    EXPECT_TRUE(FileExists("a.txt"));
    // A directory does not count as a file, and a name that DOS does not allow is just "no" and no
    // error.
    EXPECT_FALSE(FileExists("DIR"));
    EXPECT_FALSE(FileExists("B.TXT"));
    EXPECT_FALSE(FileExists("BAD NAME"));

    ASSERT_EQ(CopyFile("A.TXT", "b.txt"), kDosOk);
    EXPECT_EQ(Host("B.TXT"), "alpha");
    ASSERT_EQ(CopyFile("A.TXT", "DIR"), kDosOk);  // into the directory, same name
    EXPECT_EQ(Host("DIR/A.TXT"), "alpha");
    Put("B.TXT", "old");
    ASSERT_EQ(CopyFile("A.TXT", "B.TXT"), kDosOk);  // replaces
    EXPECT_EQ(Host("B.TXT"), "alpha");
    // The target is the source in another spelling, so the two must be compared after they are
    // resolved, not as typed.
    EXPECT_EQ(CopyFile("A.TXT", "C:\\a.txt"), kPathFileAccessError);  // onto itself
    EXPECT_EQ(CopyFile("NONE.TXT", "X.TXT"), kFileNotFound);
    EXPECT_EQ(CopyFile("DIR", "X.TXT"), kFileNotFound);

    // RenameFile never replaces an existing file, unlike CopyFile above.
    EXPECT_EQ(RenameFile("B.TXT", "A.TXT"), kFileAlreadyExists);
    EXPECT_EQ(RenameFile("NONE.TXT", "X.TXT"), kFileNotFound);
    EXPECT_EQ(RenameFile("B.TXT", "\\NODIR\\B.TXT"), kPathNotFound);
    fs::create_directories(top_ / "D");
    ASSERT_EQ(MapDrive('D', top_ / "D"), kDosOk);
    EXPECT_EQ(RenameFile("B.TXT", "D:\\B.TXT"), kPathFileAccessError);  // across drives
    // A rename may move a file to another directory of the same drive, and the new name is made in
    // capitals.
    ASSERT_EQ(RenameFile("b.txt", "dir\\beta.txt"), kDosOk);
    EXPECT_EQ(Host("DIR/BETA.TXT"), "alpha");
    EXPECT_FALSE(fs::exists(drive_ / "B.TXT"));

    EXPECT_EQ(DeleteFile("NONE.TXT"), kFileNotFound);
    // DeleteFile reports a directory as a missing file, and it refuses a wildcard as a bad name
    // instead of deleting what matches.
    EXPECT_EQ(DeleteFile("DIR"), kFileNotFound);
    EXPECT_EQ(DeleteFile("*.TXT"), kBadFileName);
    // The host would let the file go, because deleting asks for rights on the folder and not on
    // the file; DeleteFile has to check the file's own permissions.
    fs::permissions(drive_ / "A.TXT", fs::perms::owner_read);
    EXPECT_EQ(DeleteFile("A.TXT"), kPathFileAccessError);  // a read-only file stays
    EXPECT_TRUE(fs::exists(drive_ / "A.TXT"));
    int h = 0;
    EXPECT_EQ(OpenFile("A.TXT", OpenMode::Binary, h), kPathFileAccessError);
    fs::permissions(drive_ / "A.TXT", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(DeleteFile("A.TXT"), kDosOk);
    EXPECT_FALSE(fs::exists(drive_ / "A.TXT"));
}

TEST_F(DosFiles, ReadsWholeFiles) {
    std::string content;
    // Seven is odd, so the low byte of i * 7 runs through all 256 values, zero, newline and the
    // 0x1A end mark among them. ReadWholeFile must return each of them unchanged and not stop at
    // the mark.
    for (int i = 0; i < 100000; ++i) content += static_cast<char>(i * 7);
    Put("BIG.BIN", content);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(ReadWholeFile("BIG.BIN", bytes), kDosOk);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
    Put("EMPTY.BIN", "");
    // The vector still holds the 100000 bytes of BIG.BIN, so this also checks that reading an
    // empty file clears it.
    ASSERT_EQ(ReadWholeFile("EMPTY.BIN", bytes), kDosOk);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(ReadWholeFile("NONE.BIN", bytes), kFileNotFound);
    int h = 0;
    ASSERT_EQ(OpenFile("X.TXT", OpenMode::Output, h), kDosOk);
    EXPECT_EQ(h, 1);  // no handle was left open
}

}  // namespace
