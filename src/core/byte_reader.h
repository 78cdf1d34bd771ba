// Sequential reading of file bytes held in memory, never past their end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zemro {

struct ByteReader {
    std::span<const uint8_t> bytes;
    std::size_t at = 0;

    bool AtEnd() const { return at >= bytes.size(); }

    bool Next(uint8_t& byte) {
        if (AtEnd()) return false;
        byte = bytes[at++];
        return true;
    }

    // The bytes up to the next 0 (which is passed). False when the end came first; text
    // then holds what there was.
    bool Text(std::string& text) {
        text.clear();
        uint8_t byte = 0;
        while (Next(byte)) {
            if (byte == 0) return true;
            text += static_cast<char>(byte);
        }
        return false;
    }

    // The next n bytes, only when all of them are there.
    bool Block(std::size_t n, std::string& text) {
        if (bytes.size() - at < n || at > bytes.size()) return false;
        text.assign(bytes.begin() + at, bytes.begin() + at + n);
        at += n;
        return true;
    }
};

}  // namespace zemro
