// PNG files of RGB images through libpng's simplified interface.
#include <png.h>

#include <vector>

#include "pc/dos/dos.h"
#include "pc/host/host_files.h"
#include "pc/host/png.h"

namespace pc {
namespace {

constexpr int kMaxSide = 16384;  // far above any screen; guards memory on a bad file

std::string PngError(const png_image& image) {
    return image.message[0] ? image.message : "libpng failed";
}

}  // namespace

bool EncodePng(const RgbImage& image, std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    // The pixel count must match the sides exactly, as libpng reads width * height * 3 bytes from
    // the buffer on trust. The product is formed in size_t so that it cannot overflow an int.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        error = "image has no pixels or a wrong size";
        return false;
    }
    std::vector<uint8_t> rgb(image.pixels.size() * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        // Pixels are 0xRRGGBB and PNG wants the bytes in the order red, green, blue: 0x102030
        // becomes 10, 20, 30 in hexadecimal. Bits above the lowest 24 are dropped.
        rgb[3 * i] = image.pixels[i] >> 16 & 0xFF;
        rgb[3 * i + 1] = image.pixels[i] >> 8 & 0xFF;
        rgb[3 * i + 2] = image.pixels[i] & 0xFF;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    // The first call gives the size, the second fills the buffer.
    png_alloc_size_t size = 0;
    // The null buffer asks for the size only. The row stride of 0 means rows packed without
    // padding, which is how rgb was filled.
    bool encoded = png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr) != 0;
    if (encoded) {
        bytes.resize(size);
        encoded =
            png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
    }
    if (!encoded) {
        error = PngError(png);
        png_image_free(&png);
        bytes.clear();
        return false;
    }
    // The second call sets size to the bytes really written, so anything beyond them is cut off.
    bytes.resize(size);
    return true;
}

// Encoded in memory and replaced whole as a host file, so a full disk or a kill never
// leaves a half-written picture under the final name.
bool WritePng(const std::string& hostPath, const RgbImage& image, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!EncodePng(image, bytes, error)) {
        error = hostPath + ": " + error;
        return false;
    }
    // A nonzero result is a DOS error code, which DosErrorText turns into words.
    if (const int failure = ReplaceHostFile(hostPath, bytes)) {
        error = hostPath + ": " + DosErrorText(failure);
        return false;
    }
    return true;
}

bool ReadPng(const std::string& hostPath, RgbImage& image, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Reads only the header, so the sides can be checked before memory is reserved for the pixels.
    if (!png_image_begin_read_from_file(&png, hostPath.c_str())) {
        error = hostPath + ": " + PngError(png);
        png_image_free(&png);
        return false;
    }
    // At the limit the buffer takes 16384 * 16384 * 3 = 805306368 bytes. The bound also lets both
    // sides fit the int fields.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        error = hostPath + ": picture size out of range";
        png_image_free(&png);
        return false;
    }
    // Asks libpng to convert whatever the file holds to 8-bit RGB, and must be set before
    // PNG_IMAGE_SIZE, which depends on it.
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
        error = hostPath + ": " + PngError(png);
        png_image_free(&png);
        return false;
    }
    // The caller's image is changed only from here on, so a failed read leaves it as it was.
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] =
            uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
    return true;
}

}  // namespace pc
