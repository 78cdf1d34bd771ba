// The settings a new installation starts with.
#pragma once

namespace zemro {

// Sets every field of Settings that the installation writes to its default value.
void SetSetupDefaults();

}  // namespace zemro
