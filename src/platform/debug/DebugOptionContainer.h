#pragma once
// A page of the developer options panel: named options (switch, whole number, choice) that read
// and write live values through their getters and setters, and buttons. Options and buttons are
// listed by their sort priority, then in the order they were added.
//
// Two notifications say an option changed outside the panel: the panel's own (page and name)
// and the usual property-changed one (page and event). Raising them is the page's business.
#include "platform/core/Notification.h"
#include "platform/debug/DebugAnnotation.h"
#include "platform/debug/DebugOption.h"
#include "platform/debug/PropertyChangedEvent.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class DebugOptionContainer {
  public:
    explicit DebugOptionContainer(std::string name) : name(std::move(name)) {}
    virtual ~DebugOptionContainer() = default;
    DebugOptionContainer(const DebugOptionContainer&) = delete;
    DebugOptionContainer& operator=(const DebugOptionContainer&) = delete;

    const std::string& ContainerName() const { return name; }
    const std::vector<DebugOption>& Options() const { return options; }
    const std::vector<DebugButton>& Buttons() const { return buttons; }
    DebugOption* FindOption(std::string_view optionName);
    // Runs the button's operation, as confirmed (the panel asks a button's question first).
    // False when there is no such button.
    bool Press(std::string_view buttonName);

    Notification<DebugOptionContainer&, const std::string&> OptionChanged;
    Notification<DebugOptionContainer&, const PropertyChangedEvent&> PropertyChanged;

  protected:
    using Annotations = std::initializer_list<DebugAnnotation>;

    DebugOption& AddBool(std::string optionName, std::function<bool()> get, std::function<void(bool)> set,
                         Annotations annotations = {});
    DebugOption& AddInt(std::string optionName, std::function<int()> get, std::function<void(int)> set,
                        Annotations annotations = {});
    DebugOption& AddEnum(std::string optionName, std::vector<DebugEnumValue> values, std::function<int()> get,
                         std::function<void(int)> set, Annotations annotations = {});
    DebugButton& AddButton(std::string buttonName, std::function<void()> press, Annotations annotations = {});

  private:
    DebugOption& Insert(DebugOption option, Annotations annotations);

    std::string name;
    std::vector<DebugOption> options;
    std::vector<DebugButton> buttons;
};

} // namespace ps
