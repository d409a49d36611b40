#pragma once
// Moved to support/TempFolder.h; this name stays until the app tests include it from there.
#include "support/TempFolder.h"
