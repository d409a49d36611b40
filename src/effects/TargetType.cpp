/*
 * Maps each target choice to its name; having no default case lets compilers warn about an
 * enumerator left out.
 */
#include "effects/TargetType.h"

namespace ps {

std::string_view EnumName(TargetType target) {
    switch (target) {
    case TargetType::None:
        return "None";
    case TargetType::Own:
        return "Own";
    case TargetType::Opponent:
        return "Opponent";
    case TargetType::Both:
        return "Both";
    }
    return "Unknown";
}

} // namespace ps
