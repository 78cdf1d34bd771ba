// Compiled as a file of core/ would be, with core's include root: the include of gph/
// reaches up the layer table and must fail to compile.
#include "core/settings.h"
#include "gph/colour_roles.h"
