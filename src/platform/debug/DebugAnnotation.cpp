/*
 * Builds small tagged values that each hold one hint, and later copies that hint onto an option or
 * a button. The factories fill only the fields their role uses, and the two ApplyTo overloads pick
 * those fields out again by role. Applying is plain assignment, so when two annotations of one
 * role are given, the later one wins.
 */
#include "platform/debug/DebugAnnotation.h"

#include "platform/debug/DebugOption.h"

#include <utility>

namespace ps {

DebugAnnotation DebugAnnotation::DisplayName(std::string name) {
    DebugAnnotation a(Role::DisplayName);
    a.text = std::move(name);
    return a;
}

DebugAnnotation DebugAnnotation::Increment(double step) {
    DebugAnnotation a(Role::Increment);
    a.first = step;
    return a;
}

DebugAnnotation DebugAnnotation::NumberRange(double minimum, double maximum) {
    DebugAnnotation a(Role::NumberRange);
    // The two numbers are shared between roles: `first` is the lower bound here but the step for
    // Increment, so they mean nothing without the role.
    a.first = minimum;
    a.second = maximum;
    return a;
}

DebugAnnotation DebugAnnotation::SortPriority(int priority) {
    DebugAnnotation a(Role::SortPriority);
    a.priority = priority;
    return a;
}

void DebugAnnotation::ApplyTo(DebugOption& option) const {
    switch (role) {
    case Role::DisplayName:
        option.displayName = text;
        break;
    case Role::Increment:
        option.step = first;
        break;
    case Role::NumberRange:
        option.minimum = first;
        option.maximum = second;
        break;
    case Role::SortPriority:
        option.priority = priority;
        break;
    }
}

void DebugAnnotation::ApplyTo(DebugButton& button) const {
    if (role == Role::DisplayName) button.displayName = text;
    if (role == Role::SortPriority) button.priority = priority;
}

} // namespace ps
