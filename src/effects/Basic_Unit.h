#pragma once
// The one kind of unit: walks, strikes and dies exactly as every unit does.
#include "effects/Unit.h"

namespace ps {

class Basic_Unit : public Unit {};

} // namespace ps
