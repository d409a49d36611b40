#pragma once
// What a page says about one of its options or buttons: a display name, the step of a whole
// number, its range, or its place in the list (lower first). A page's own annotation types
// derive from these and only pass their argument on.
#include <string>

namespace ps {

class DebugOption;
struct DebugButton;

class DebugAnnotation {
  public:
    enum class Role { DisplayName, Increment, NumberRange, SortPriority };

    static DebugAnnotation DisplayName(std::string name);
    static DebugAnnotation Increment(double step);
    static DebugAnnotation NumberRange(double minimum, double maximum);
    static DebugAnnotation SortPriority(int priority);

    Role GetRole() const { return role; }
    // A role that does not apply to buttons (step, range) leaves a button as it is.
    void ApplyTo(DebugOption& option) const;
    void ApplyTo(DebugButton& button) const;

  private:
    explicit DebugAnnotation(Role role) : role(role) {}

    Role role;
    std::string text;
    double first = 0, second = 0;
    int priority = 0;
};

} // namespace ps
