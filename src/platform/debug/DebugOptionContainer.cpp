#include "platform/debug/DebugOptionContainer.h"

#include <algorithm>

namespace ps {

// Adding does not check for duplicate names; the first match in list order is returned.
DebugOption* DebugOptionContainer::FindOption(std::string_view optionName) {
    for (DebugOption& option : options)
        if (option.Name() == optionName) return &option;
    return nullptr;
}

bool DebugOptionContainer::Press(std::string_view buttonName) {
    for (DebugButton& button : buttons)
        if (button.name == buttonName) {
            // A button without an action still counts as found, so true means it exists, not that
            // something ran.
            if (button.press) button.press();
            return true;
        }
    return false;
}

DebugOption& DebugOptionContainer::AddBool(std::string optionName, std::function<bool()> get,
                                           std::function<void(bool)> set, Annotations annotations) {
    // The option stores every kind as int, so the two lambdas translate: true is read as 1, and
    // any nonzero write arrives as true.
    return Insert(DebugOption(
                      std::move(optionName), DebugOptionKind::Bool,
                      [get = std::move(get)] { return get() ? 1 : 0; },
                      [set = std::move(set)](int value) { set(value != 0); }),
                  annotations);
}

DebugOption& DebugOptionContainer::AddInt(std::string optionName, std::function<int()> get,
                                          std::function<void(int)> set, Annotations annotations) {
    return Insert(DebugOption(std::move(optionName), DebugOptionKind::Int, std::move(get), std::move(set)),
                  annotations);
}

DebugOption& DebugOptionContainer::AddEnum(std::string optionName, std::vector<DebugEnumValue> values,
                                           std::function<int()> get, std::function<void(int)> set,
                                           Annotations annotations) {
    DebugOption option(std::move(optionName), DebugOptionKind::Enum, std::move(get), std::move(set));
    option.enumValues = std::move(values);
    return Insert(std::move(option), annotations);
}

DebugButton& DebugOptionContainer::AddButton(std::string buttonName, std::function<void()> press,
                                             Annotations annotations) {
    DebugButton button{std::move(buttonName), {}, 0, std::move(press), {}};
    for (const DebugAnnotation& a : annotations)
        a.ApplyTo(button);
    auto at = std::upper_bound(buttons.begin(), buttons.end(), button.priority,
                               [](int p, const DebugButton& b) { return p < b.priority; });
    return *buttons.insert(at, std::move(button));
}

DebugOption& DebugOptionContainer::Insert(DebugOption option, Annotations annotations) {
    for (const DebugAnnotation& a : annotations)
        a.ApplyTo(option);
    // upper_bound lands after equal priorities, which keeps the order of adding: with priorities
    // 0, 0, 5, a new 0 goes to index 2.
    auto at = std::upper_bound(options.begin(), options.end(), option.priority,
                               [](int p, const DebugOption& o) { return p < o.priority; });
    return *options.insert(at, std::move(option));
}

} // namespace ps
