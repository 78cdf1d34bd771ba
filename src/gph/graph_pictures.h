// The screen images held while the graph screen is open: the clean frame, the picture
// before the overlay and the two images of the degree-day label box.
#pragma once

#include <cstdint>
#include <vector>

namespace zemro {

struct GraphPictureSet {
    // The framed area (FrameLeft, FrameTop)-(FrameRight, FrameBottom) as drawn by
    // DrawFrame, before anything else is put in it.
    std::vector<uint8_t> cleanFrame;
    // The same area just before the current-year overlay was first drawn after the
    // last redraw of the graph, and whether it has been taken since.
    std::vector<uint8_t> beforeOverlay;
    bool beforeOverlayTaken = false;
    // The degree-day label box beside the 65-degree line: what the frame has under it
    // and the label itself (empty until DrawFrame has prepared them).
    std::vector<uint8_t> labelBackground;
    std::vector<uint8_t> label;
};
extern GraphPictureSet GraphPictures;

void TakeCleanFrame();
// Puts the clean frame back, wiping everything drawn inside the frame since.
void PutCleanFrame();

// Takes the picture before the overlay unless it has been taken since the graph was
// last redrawn.
void TakePictureBeforeOverlay();
// The graph has been redrawn: the next overlay takes the picture anew.
void ForgetPictureBeforeOverlay();
// Removes the overlay by putting the picture before it back.
void RemoveOverlay();

// Frees every image (the graph screen closes).
void ReleaseGraphPictures();

}  // namespace zemro
