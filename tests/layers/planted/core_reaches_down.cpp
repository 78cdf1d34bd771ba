// Compiled as a file of core/ would be, with core's include root: core may include
// pc/dos, so this compiles (the control for core_reaches_up.cpp).
#include "core/settings.h"
#include "pc/dos/dos.h"
