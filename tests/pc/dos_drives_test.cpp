// Drive mapping, current drive and directories, the read-only drive, error texts.
#include "dos_fixture.h"

namespace {

using namespace pc;

using DosDrives = DosTest;

// MapDrive checks both the letter and the folder: a missing folder and a path that names a file
// both give kPathNotFound, while the letter '1' gives kBadFileName. None of these refusals may
// leave D: half mapped, so DriveMapped is asked before the first mapping that succeeds.
TEST_F(DosDrives, MapsOnlyExistingFoldersAndValidLetters) {
    EXPECT_EQ(MapDrive('D', top_ / "missing"), kPathNotFound);
    Put("FILE.TXT", "x");
    EXPECT_EQ(MapDrive('D', drive_ / "FILE.TXT"), kPathNotFound);
    EXPECT_EQ(MapDrive('1', drive_), kBadFileName);
    EXPECT_FALSE(DriveMapped('D'));
    ASSERT_EQ(MapDrive('d', drive_), kDosOk);
    EXPECT_TRUE(DriveMapped('D'));
    // The folder is kept in canonical form, so it is compared with the canonical form of drive_. A
    // plain comparison would fail wherever the path to the test folder runs through a link.
    EXPECT_EQ(DriveFolder('D'), fs::canonical(drive_));
    UnmapDrive('D');
    EXPECT_FALSE(DriveMapped('D'));
    EXPECT_EQ(DriveFolder('D'), fs::path());
    // Choosing a drive that is no longer mapped fails and leaves the current drive as it was.
    EXPECT_EQ(SetCurrentDrive('D'), kDiskNotReady);
    EXPECT_EQ(CurrentDrive(), 'C');
}

TEST_F(DosDrives, KeepsACurrentDirectoryPerDrive) {
    fs::create_directories(drive_ / "ZEMRO" / "SUB");
    // The host folder is in small letters on purpose: DOS paths show it as DATA, while the host
    // path must keep the real spelling to find it.
    fs::create_directories(top_ / "D" / "data");
    ASSERT_EQ(MapDrive('D', top_ / "D"), kDosOk);

    std::string dir;
    // Drive 0 stands for the current drive; a letter names a drive in either case.
    ASSERT_EQ(CurrentDirectory(0, dir), kDosOk);
    EXPECT_EQ(dir, "C:\\");
    ASSERT_EQ(ChangeDirectory("zemro"), kDosOk);
    ASSERT_EQ(ChangeDirectory("SUB"), kDosOk);
    ASSERT_EQ(CurrentDirectory('c', dir), kDosOk);
    EXPECT_EQ(dir, "C:\\ZEMRO\\SUB");
    ASSERT_EQ(ChangeDirectory(".."), kDosOk);
    ASSERT_EQ(CurrentDirectory(0, dir), kDosOk);
    EXPECT_EQ(dir, "C:\\ZEMRO");

    // "D:DATA" changes D:'s directory and leaves the current drive alone.
    ASSERT_EQ(ChangeDirectory("D:DATA"), kDosOk);
    EXPECT_EQ(CurrentDrive(), 'C');
    ASSERT_EQ(CurrentDirectory('D', dir), kDosOk);
    EXPECT_EQ(dir, "D:\\DATA");
    ResolvedPath out;
    // ResolvePath succeeds although NEW.TXT does not exist. With no backslash after "D:", the name
    // is joined to D:'s own directory, not to the root and not to C:'s directory.
    ASSERT_EQ(ResolvePath("D:NEW.TXT", out), kDosOk);
    EXPECT_EQ(out.dos, "D:\\DATA\\NEW.TXT");
    EXPECT_EQ(out.host, fs::canonical(top_ / "D" / "data") / "NEW.TXT");

    ASSERT_EQ(SetCurrentDrive('d'), kDosOk);
    ASSERT_EQ(CurrentDirectory(0, dir), kDosOk);
    EXPECT_EQ(dir, "D:\\DATA");
    // C: is no longer the current drive here, yet it still remembers C:\ZEMRO, so "C:X" becomes
    // C:\ZEMRO\X.
    ASSERT_EQ(ResolvePath("C:X", out), kDosOk);
    EXPECT_EQ(out.dos, "C:\\ZEMRO\\X");

    Put("ZEMRO/FILE.TXT", "x");
    // A missing directory and a file used as one give the same error, while an unmapped drive
    // gives another. After all three refusals C: must still be in C:\ZEMRO.
    EXPECT_EQ(ChangeDirectory("C:\\NOWHERE"), kPathNotFound);
    EXPECT_EQ(ChangeDirectory("C:\\ZEMRO\\FILE.TXT"), kPathNotFound);
    EXPECT_EQ(ChangeDirectory("E:\\"), kDiskNotReady);
    ASSERT_EQ(CurrentDirectory('C', dir), kDosOk);
    EXPECT_EQ(dir, "C:\\ZEMRO");
}

TEST_F(DosDrives, DiskNotReadyWhenUnmappedOrTheFolderHasGone) {
    std::string dir;
    EXPECT_EQ(CurrentDirectory('E', dir), kDiskNotReady);
    EXPECT_EQ(CurrentDirectory('?', dir), kDiskNotReady);

    fs::create_directories(top_ / "gone");
    ASSERT_EQ(MapDrive('E', top_ / "gone"), kDosOk);
    ASSERT_EQ(CurrentDirectory('E', dir), kDosOk);
    // The folder goes after the drive was mapped and used once, so the later calls must look at
    // the host again instead of relying on the check made by MapDrive.
    fs::remove(top_ / "gone");
    EXPECT_EQ(CurrentDirectory('E', dir), kDiskNotReady);
    ResolvedPath out;
    EXPECT_EQ(ResolvePath("E:\\FILE.TXT", out), kDiskNotReady);
    int handle = 0;
    EXPECT_EQ(OpenFile("E:FILE.TXT", OpenMode::Output, handle), kDiskNotReady);
}

TEST_F(DosDrives, MakesAndRemovesDirectories) {
    ASSERT_EQ(MakeDirectory("C:\\zemro"), kDosOk);
    EXPECT_TRUE(fs::is_directory(drive_ / "ZEMRO"));  // created in capitals
    // An existing directory, an existing file and the root give one and the same error: the name
    // is taken. A missing parent is a different case and gives kPathNotFound.
    EXPECT_EQ(MakeDirectory("C:\\ZEMRO"), kPathFileAccessError);
    Put("FILE.TXT", "x");
    EXPECT_EQ(MakeDirectory("FILE.TXT"), kPathFileAccessError);
    EXPECT_EQ(MakeDirectory("C:\\"), kPathFileAccessError);
    EXPECT_EQ(MakeDirectory("\\NOPARENT\\SUB"), kPathNotFound);
    // The name has eleven characters and no dot, more than the eight that a DOS name allows before
    // its extension.
    EXPECT_EQ(MakeDirectory("\\TOOLONGNAME"), kBadFileName);

    Put("ZEMRO/SUB/FILE.TXT", "x");
    EXPECT_EQ(RemoveDirectory("\\ZEMRO\\SUB"), kPathFileAccessError);  // not empty
    EXPECT_EQ(RemoveDirectory("\\ZEMRO\\NONE"), kPathNotFound);
    EXPECT_EQ(RemoveDirectory("\\FILE.TXT"), kPathNotFound);
    EXPECT_EQ(RemoveDirectory("\\"), kPathFileAccessError);
    ASSERT_EQ(DeleteFile("\\ZEMRO\\SUB\\FILE.TXT"), kDosOk);
    ASSERT_EQ(ChangeDirectory("\\ZEMRO\\SUB"), kDosOk);
    // SUB was emptied by the DeleteFile above, so being the current directory is the only reason
    // left to refuse. Once ".." has left it, the same directory can be removed.
    EXPECT_EQ(RemoveDirectory("\\ZEMRO\\SUB"), kPathFileAccessError);  // current
    ASSERT_EQ(ChangeDirectory(".."), kDosOk);
    ASSERT_EQ(RemoveDirectory("sub"), kDosOk);
    EXPECT_FALSE(fs::exists(drive_ / "ZEMRO" / "SUB"));
}

// Each case is one that would succeed on a writable drive, so kPermissionDenied can only come from
// the mapping: PROG.EXE exists, EMPTY is empty and LOCAL.TXT is there to be copied.
TEST_F(DosDrives, ReadOnlyDriveRefusesEveryChange) {
    fs::create_directories(top_ / "Z" / "EMPTY");
    std::ofstream(top_ / "Z" / "PROG.EXE") << "program";
    ASSERT_EQ(MapDrive('Z', top_ / "Z", true), kDosOk);
    Put("LOCAL.TXT", "local");

    int handle = 0;
    const std::vector<uint8_t> bytes = Bytes("new");
    struct Case {
        const char* what;
        int result;
    };
    // The calls run here, in order, while the array is filled; the loop below only compares the
    // stored results.
    const Case cases[] = {
        {"open output", OpenFile("Z:\\PROG.EXE", OpenMode::Output, handle)},
        {"open append", OpenFile("Z:\\PROG.EXE", OpenMode::Append, handle)},
        {"open binary", OpenFile("Z:\\NEW.BIN", OpenMode::Binary, handle)},
        {"replace", ReplaceFile("Z:\\PROG.EXE", bytes)},
        {"delete", DeleteFile("Z:\\PROG.EXE")},
        {"rename", RenameFile("Z:\\PROG.EXE", "Z:\\OTHER.EXE")},
        {"copy to", CopyFile("C:\\LOCAL.TXT", "Z:\\LOCAL.TXT")},
        {"make directory", MakeDirectory("Z:\\NEWDIR")},
        {"remove directory", RemoveDirectory("Z:\\EMPTY")},
        {"save image", SaveMemoryImage("Z:\\PIC.BIN", bytes)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, kPermissionDenied);
    }
    // The folder is listed through the host, not through ListFiles, so that a temporary file with
    // a name DOS would not show is caught too.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(top_ / "Z"))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"EMPTY", "PROG.EXE"}));
    EXPECT_EQ(Slurp(top_ / "Z" / "PROG.EXE"), "program");

    std::vector<uint8_t> read;
    ASSERT_EQ(ReadWholeFile("Z:\\PROG.EXE", read), kDosOk);
    EXPECT_EQ(std::string(read.begin(), read.end()), "program");
    // The target is a directory, so the copy keeps the name PROG.EXE. Reading from a read-only
    // drive stays allowed.
    ASSERT_EQ(CopyFile("Z:\\PROG.EXE", "C:\\"), kDosOk);
    EXPECT_EQ(Host("PROG.EXE"), "program");
    std::vector<DirEntry> list;
    ASSERT_EQ(ListFiles("Z:\\*.EXE", list), kDosOk);
    ASSERT_EQ(list.size(), 1u);
    // Nobody changed the permissions of the host file, so the flag comes from the drive's mapping.
    EXPECT_TRUE(list[0].readOnly);
}

// No fixture is needed, as the texts depend on no drive. The last case, 99, stands for numbers
// without a text of their own.
TEST(DosErrors, EveryNumberHasTheEraMessage) {
    // clang-format off
    const std::pair<int, const char*> cases[] = {
        {kDeviceTimeout, "Device Timeout"},       {kDeviceFault, "Device fault"},
        {kOutOfPaper, "Out of paper"},            {kBadFileNumber, "Bad file name or number"},
        {kFileNotFound, "File not found"},        {kBadFileMode, "Bad file mode"},
        {kFileAlreadyOpen, "File already open"},  {kDeviceIoError, "Device I/O Error"},
        {kFileAlreadyExists, "File already exists"}, {kDiskFull, "Disk full"},
        {kInputPastEnd, "Input past end"},        {kBadFileName, "Bad file name"},
        {kTooManyFiles, "Too many files"},        {kPermissionDenied, "Permission denied"},
        {kDiskNotReady, "Disk not ready"},        {kPathFileAccessError, "Path/File access error"},
        {kPathNotFound, "Path not found"},        {99, "Unprintable error"},
    };
    // clang-format on
    for (const auto& [error, text] : cases) {
        SCOPED_TRACE(error);
        EXPECT_EQ(DosErrorText(error), text);
    }
}

}  // namespace
