/*
 * Turns a unit state into its name with a switch, falling back for values it does not list.
 */
#include "effects/stateUnit.h"

namespace ps {

std::string_view EnumName(stateUnit state) {
    switch (state) {
    case stateUnit::IDLE:
        return "IDLE";
    case stateUnit::Move:
        return "Move";
    case stateUnit::Attack:
        return "Attack";
    case stateUnit::Dead:
        return "Dead";
    }
    return "Unknown";
}

} // namespace ps
