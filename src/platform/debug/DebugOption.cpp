/*
 * Carries edits to a live value through the option's setter after fitting them to its kind:
 * switches become 0 or 1, whole numbers are clamped, choices must be listed. Nothing is cached, so
 * reads ask the getter again. Without a setter a write does nothing.
 */
#include "platform/debug/DebugOption.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ps {

DebugOption::DebugOption(std::string name, DebugOptionKind kind, std::function<int()> get,
                         std::function<void(int)> set)
    : name(std::move(name)), kind(kind), get(std::move(get)), set(std::move(set)) {}

void DebugOption::SetBool(bool value) const {
    if (set) set(value ? 1 : 0);
}

void DebugOption::SetInt(int value) const {
    // Bounds are doubles, so the work is done in double; the minimum rounds up and the maximum
    // down to stay inside the range. With 0.5 to 3.7, writing 0 gives 1 and writing 9 gives 3.
    double held = value;
    if (minimum) held = std::max(held, std::ceil(*minimum));
    if (maximum) held = std::min(held, std::floor(*maximum));
    // A bound may lie beyond what int can hold; this keeps the cast below defined.
    held = std::clamp(held, static_cast<double>(std::numeric_limits<int>::min()),
                      static_cast<double>(std::numeric_limits<int>::max()));
    if (set) set(static_cast<int>(held));
}

bool DebugOption::SetEnum(int value) const {
    const bool listed = std::any_of(enumValues.begin(), enumValues.end(),
                                    [value](const DebugEnumValue& e) { return e.value == value; });
    if (!listed) {
        Log::Warning("developer option {}: {} is not one of its values", name, value);
        return false;
    }
    if (set) set(value);
    return true;
}

bool DebugOption::SetEnum(std::string_view valueName) const {
    for (const DebugEnumValue& e : enumValues)
        if (e.name == valueName) return SetEnum(e.value);
    Log::Warning("developer option {}: \"{}\" is not one of its values", name, valueName);
    return false;
}

const DebugEnumValue* DebugOption::CurrentEnum() const {
    const int value = Get();
    for (const DebugEnumValue& e : enumValues)
        if (e.value == value) return &e;
    return nullptr;
}

} // namespace ps
