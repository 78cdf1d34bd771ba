// Display-mode tests and the notice for a display without EGA graphics.
#pragma once

namespace zemro {

// Mode 0 text, 2 640x200 two-colour graphics, 9 640x350 16-colour graphics. -1 when the
// mode could be set, 0 when the adapter refused it.
int TrySetScreenMode(int mode);

// "Unable to display EGA graphics. Press any key. " centred on row, then a key.
void ShowNoEgaNotice(int row);

}  // namespace zemro
