/*
 * Keeps pixel copies of the framed area, so that a redraw or a removed overlay puts pixels back
 * instead of drawing again.
 */
#include "gph/graph_pictures.h"

#include "gph/graph_model.h"
#include "pc/machine/graphics.h"

namespace zemro {

GraphPictureSet GraphPictures;

namespace {

std::vector<uint8_t> TakeFramedArea() {
    return pc::GetImage(FrameLeft, FrameTop, FrameRight, FrameBottom);
}

void PutFramedArea(const std::vector<uint8_t>& image) {
    // An empty image leaves the screen as it is.
    if (!image.empty()) pc::PutImage(FrameLeft, FrameTop, image, pc::PutMode::Replace);
}

}  // namespace

void TakeCleanFrame() { GraphPictures.cleanFrame = TakeFramedArea(); }

void PutCleanFrame() { PutFramedArea(GraphPictures.cleanFrame); }

void TakePictureBeforeOverlay() {
    if (GraphPictures.beforeOverlayTaken) return;
    GraphPictures.beforeOverlay = TakeFramedArea();
    GraphPictures.beforeOverlayTaken = true;
}

// Only the flag is dropped; the old pixels stay until TakePictureBeforeOverlay replaces them.
void ForgetPictureBeforeOverlay() { GraphPictures.beforeOverlayTaken = false; }

void RemoveOverlay() { PutFramedArea(GraphPictures.beforeOverlay); }

void ReleaseGraphPictures() { GraphPictures = {}; }

}  // namespace zemro
