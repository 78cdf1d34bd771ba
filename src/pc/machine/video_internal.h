// Between the video devices (text screen, graphics, picture) and the machine core.
#pragma once

namespace pc::detail {

// True when anything the monitor shows changed since the last TakePicture.
bool PictureChanged();

// Power-on video state: text mode 80x25, grey on black, page 0, cursor hidden, the
// standard palette, adapter kept.
void ResetVideo();

}  // namespace pc::detail
