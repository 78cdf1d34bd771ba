/*
 * Gives out a file's lines from one buffer: Next looks for a line end and has Fill append another
 * 64 KB chunk while none is found. `start_` marks where the next line begins, and Fill drops the
 * bytes before it, so a line handed out is valid only until the following call of Next. Open must
 * have succeeded before Next is called.
 */
#include "hostcmd/line_reader.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zemro::hostcmd {
namespace {

constexpr unsigned kChunk = 1 << 16;

gzFile Gz(void* file) { return static_cast<gzFile>(file); }

}  // namespace

LineReader::~LineReader() {
    if (file_ != nullptr) gzclose(Gz(file_));
}

bool LineReader::Open(const std::string& path, std::string& error) {
    std::error_code ec;
    // On POSIX systems a directory can be opened for reading and fails only when read, so it is
    // turned away first.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not a file";
        return false;
    }
    path_ = path;
    file_ = gzopen(path.c_str(), "rb");
    if (file_ == nullptr) {
        error = path + ": " + std::strerror(errno != 0 ? errno : ENOENT);
        return false;
    }
    gzbuffer(Gz(file_), kChunk);
    const auto size = std::filesystem::file_size(path, ec);
    fileSize_ = ec ? 0 : static_cast<int64_t>(size);
    return true;
}

int64_t LineReader::Consumed() const {
    if (file_ == nullptr) return 0;
    // Runs ahead of the lines given out, because zlib reads the file in whole blocks.
    const z_off_t offset = gzoffset(Gz(file_));
    return offset < 0 ? 0 : static_cast<int64_t>(offset);
}

// Appends the next chunk of the file to the buffer; false at the end or on an error.
bool LineReader::Fill() {
    if (atEnd_ || file_ == nullptr) return false;
    if (start_ > 0) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    const size_t had = buffer_.size();
    buffer_.resize(had + kChunk);
    const int got = gzread(Gz(file_), buffer_.data() + had, kChunk);
    int code = Z_OK;
    const char* message = got <= 0 ? gzerror(Gz(file_), &code) : "";
    // A compressed file cut short ends with an error too, not as a whole file.
    if (got < 0 || code != Z_OK) {
        error_ = code == Z_ERRNO ? std::strerror(errno) : message;
        // zlib names the file in its message; the caller names it once.
        const std::string named = path_ + ": ";
        if (error_.rfind(named, 0) == 0) error_.erase(0, named.size());
        buffer_.resize(had);
        atEnd_ = true;
        return false;
    }
    buffer_.resize(had + static_cast<size_t>(got));
    if (got == 0) atEnd_ = true;
    return got > 0;
}

bool LineReader::Next(std::string_view& line) {
    tooLong_ = false;
    size_t end = buffer_.find('\n', start_);
    while (end == std::string::npos && !atEnd_) {
        // Dropping the bytes at each pass keeps the buffer near the limit plus one chunk.
        if (buffer_.size() - start_ > kLongestLine) {  // only the line's end is looked for now
            tooLong_ = true;
            buffer_.clear();
            start_ = 0;
        }
        // Bytes already searched are not searched again. The count is relative to `start_` because
        // Fill may move the line to the front of the buffer.
        const size_t searched = buffer_.size() - start_;
        if (!Fill() && !error_.empty()) return false;
        end = buffer_.find('\n', start_ + searched);
    }
    // A file ending in a line end gives no extra empty line, while a last line without one is
    // still given, as is an overlong one whose bytes were dropped.
    if (end == std::string::npos && start_ >= buffer_.size() && !tooLong_) return false;
    const size_t stop = end == std::string::npos ? buffer_.size() : end;
    // Catches a line whose end came in the same chunk that took it over the limit.
    if (stop - start_ > kLongestLine) tooLong_ = true;
    line = tooLong_ ? std::string_view() : std::string_view(buffer_).substr(start_, stop - start_);
    start_ = end == std::string::npos ? buffer_.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber_ == 0 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    ++lineNumber_;
    return true;
}

}  // namespace zemro::hostcmd
