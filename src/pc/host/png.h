// PNG files of rendered pictures, and numbered screenshots of the monitor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/machine/render.h"

namespace pc {

// An RGB image as the bytes of a PNG file; false with a message in `error` on failure.
bool EncodePng(const RgbImage& image, std::vector<uint8_t>& bytes, std::string& error);
// Writes an RGB image as a PNG file (a host file replaced whole, or a device or FIFO
// written in place: HostFileWriter); false with a message in `error` on failure.
bool WritePng(const std::string& hostPath, const RgbImage& image, std::string& error);

// Reads a PNG written by WritePng (for tests); false on failure.
bool ReadPng(const std::string& hostPath, RgbImage& image, std::string& error);

// Saves a screenshot of the current picture as a new numbered PNG
// (zemro-0001.png, ...) in `folder`; returns its path or "" on failure.
std::string SaveScreenshot(const std::string& folder);

// The folder F12 screenshots go to (set by the host; default the working folder).
void SetScreenshotFolder(const std::string& folder);
const std::string& ScreenshotFolder();

}  // namespace pc
