// Reads a host text file line by line, plain or gzip-compressed alike (zlib reads a
// file without the gzip signature as it stands). A line longer than kLongestLine is not
// kept: its bytes are passed over up to its end, so that a file without line ends (a
// binary file, a compressed run of one byte) never fills the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zemro::hostcmd {

inline constexpr size_t kLongestLine = 1 << 20;

class LineReader {
public:
    LineReader() = default;
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader();

    // False with a one-line `error` when the file cannot be opened.
    bool Open(const std::string& path, std::string& error);

    // The next line without its line end (LF or CRLF) and, on the first line, without a
    // UTF-8 byte-order mark; empty for a line that was too long (see LineTooLong). False
    // at the end of the file or on a read error (see Error).
    bool Next(std::string_view& line);
    // Whether the line Next last gave was longer than kLongestLine and passed over.
    bool LineTooLong() const { return tooLong_; }

    // 1-based number of the line Next last gave.
    int64_t LineNumber() const { return lineNumber_; }
    // Bytes of the file (compressed, for a gzip file) consumed so far, and its size.
    int64_t Consumed() const;
    int64_t FileSize() const { return fileSize_; }
    // Empty unless reading failed (a damaged gzip stream, an I/O error).
    const std::string& Error() const { return error_; }

private:
    bool Fill();

    void* file_ = nullptr;  // gzFile
    std::string buffer_;
    size_t start_ = 0;  // first byte of buffer_ not yet given out
    bool atEnd_ = false;
    bool tooLong_ = false;
    int64_t lineNumber_ = 0;
    int64_t fileSize_ = 0;
    std::string error_;
    std::string path_;  // as opened
};

}  // namespace zemro::hostcmd
