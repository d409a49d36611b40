#pragma once
// One editable option of a developer options page: a name, a kind (switch, whole number or a
// choice from a list) and the getter and setter that reach the live value. Whole numbers may
// carry a step for the panel's +/- and a range that writes are held to.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

enum class DebugOptionKind { Bool, Int, Enum };

struct DebugEnumValue {
    std::string name;
    int value = 0;
};

// The option is a way to the value, not the value: writing through it is a const operation.
class DebugOption {
  public:
    DebugOption(std::string name, DebugOptionKind kind, std::function<int()> get,
                std::function<void(int)> set);

    const std::string& Name() const { return name; }
    // The display name when one was given, else the name.
    const std::string& Label() const { return displayName.empty() ? name : displayName; }
    DebugOptionKind Kind() const { return kind; }

    bool GetBool() const { return Get() != 0; }
    void SetBool(bool value) const;
    int GetInt() const { return Get(); }
    // Held to the range when there is one.
    void SetInt(int value) const;
    // A value outside the list is refused (logged).
    bool SetEnum(int value) const;
    bool SetEnum(std::string_view valueName) const;
    // The list's entry of the current value; null when the live value is not in the list.
    const DebugEnumValue* CurrentEnum() const;

    std::string displayName;
    double step = 1;
    std::optional<double> minimum, maximum;
    int priority = 0;
    std::vector<DebugEnumValue> enumValues;

  private:
    int Get() const { return get ? get() : 0; }

    std::string name;
    DebugOptionKind kind;
    std::function<int()> get;
    std::function<void(int)> set;
};

// An operation of the page, shown as a button. One that cannot be undone carries a question:
// the panel asks it and runs the operation only once it is confirmed.
struct DebugButton {
    std::string name;
    std::string displayName;
    int priority = 0;
    std::function<void()> press;
    std::string confirmation; // empty: runs at once

    const std::string& Label() const { return displayName.empty() ? name : displayName; }
};

} // namespace ps
