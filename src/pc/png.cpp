// PNG files of RGB images through libpng's simplified interface.
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "render.h"

namespace pc {
namespace {

constexpr int kMaxSide = 16384;  // far above any screen; guards memory on a bad file

std::string PngError(const png_image& image) { return image.message[0] ? image.message : "libpng failed"; }

}  // namespace

// Written to a temporary file beside the target and renamed over it, so a full disk or
// a crash never leaves a half-written picture under the final name.
bool WritePng(const std::string& hostPath, const RgbImage& image, std::string& error) {
    // The signs are tested first, so the product is formed from positive sizes only. The exact
    // match matters because libpng reads width * height * 3 bytes from the buffer built below.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        error = "image has no pixels or a wrong size";
        return false;
    }
    std::vector<uint8_t> rgb(image.pixels.size() * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        // Unpacks 0x00RRGGBB into three bytes in R, G, B order: 0xAA5500 becomes AA, 55, 00.
        rgb[3 * i] = image.pixels[i] >> 16 & 0xFF;
        rgb[3 * i + 1] = image.pixels[i] >> 8 & 0xFF;
        rgb[3 * i + 2] = image.pixels[i] & 0xFF;
    }
    std::string temp = hostPath + ".XXXXXX";
    // mkstemp replaces the X's in place, so from here on `temp` holds the real file name used for
    // the rename and the clean-up.
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = hostPath + ": " + std::strerror(errno);
        return false;
    }
    // The picture gets the usual permissions, not the temporary file's private ones.
    fchmod(fd, 0644);
    // Once fdopen succeeds the stream owns the descriptor and fclose closes it; only the failure
    // branch may close fd directly.
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        error = hostPath + ": " + std::strerror(errno);
        close(fd);
        unlink(temp.c_str());
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    const bool encoded = png_image_write_to_stdio(&png, file, 0, rgb.data(), 0, nullptr) != 0;
    const bool flushed = std::fflush(file) == 0;
    // Saved before fclose, which may overwrite errno.
    const int savedErrno = errno;
    // Closed on success and failure alike, and before the rename, so an error reported while
    // closing still keeps the old picture in place.
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !flushed || !closed) {
        error = hostPath + ": " + (!encoded ? PngError(png) : std::strerror(savedErrno));
        png_image_free(&png);
        unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), hostPath.c_str()) != 0) {
        error = hostPath + ": " + std::strerror(errno);
        unlink(temp.c_str());
        return false;
    }
    return true;
}

// `image` is assigned only after the whole file has been decoded, so a failed read leaves the
// caller's picture as it was.
bool ReadPng(const std::string& hostPath, RgbImage& image, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, hostPath.c_str())) {
        error = hostPath + ": " + PngError(png);
        png_image_free(&png);
        return false;
    }
    // Checked after the header is read but before any pixel memory is allocated. At the limit the
    // buffer is 16384 * 16384 * 3 bytes, about 805 million.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        error = hostPath + ": picture size out of range";
        png_image_free(&png);
        return false;
    }
    // Must follow the begin call, which fills in the file's own format, and precede
    // PNG_IMAGE_SIZE, which depends on it.
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    // With no background given, libpng blends transparent pixels onto what the buffer holds; the
    // vector starts as zeros, so they come out over black.
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
        error = hostPath + ": " + PngError(png);
        png_image_free(&png);
        return false;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
    return true;
}

}  // namespace pc
