/*
 * Gives each chest type its name, and "?" for a value outside the enumeration.
 */
#include "rewards/ChestType.h"

namespace ps {

std::string_view EnumName(ChestType type) {
    switch (type) {
    case ChestType::Money:
        return "Money";
    case ChestType::Skin:
        return "Skin";
    }
    return "?";
}

} // namespace ps
