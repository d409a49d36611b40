/*
 * Keeps the edited string and the focus of a text field. New text passes through
 * AppendWithinLimit, and the visuals are refreshed before onValueChanged is raised, so handlers
 * see the field up to date. Focus is held both in the field's own flag and in the UISystem, and
 * activation and deactivation keep the two in step.
 */
#include "platform/ui/InputField.h"

#include "platform/core/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/Utf8.h"

namespace ps {

void InputField::Awake() {
    RectTransform::Of(GameObject());
}

void InputField::Start() {
    UpdateVisuals();
}

bool InputField::AppendWithinLimit(std::string& target, std::string_view utf8) const {
    int length = Utf8::Utf16Length(target);
    bool added = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        // Next moves i past one code point, so the bytes from start to i are copied whole and no
        // sequence is split.
        const char32_t cp = Utf8::Next(utf8, i);
        const int units = Utf8::Utf16Length(cp);
        // Stops at the first code point that does not fit: with limit 3 and "ab" present, an emoji
        // (2 units) is refused and so is a "c" after it.
        if (characterLimit > 0 && length + units > characterLimit) break;
        target.append(utf8.substr(start, i - start));
        length += units;
        added = true;
    }
    return added;
}

void InputField::SetTextWithoutNotify(std::string_view utf8) {
    text.clear();
    AppendWithinLimit(text, utf8);
    UpdateVisuals();
}

void InputField::SetText(std::string_view utf8) {
    // Compared after the cut, so input that is trimmed back to the same text raises nothing.
    const std::string before = text;
    SetTextWithoutNotify(utf8);
    if (text != before) onValueChanged.Invoke(text);
}

int InputField::TextLengthUtf16() const {
    return Utf8::Utf16Length(text);
}

bool InputField::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && !IsDestroying() &&
           CanvasGroup::Effective(GameObject()).interactable;
}

void InputField::ActivateInputField() {
    if (focused || !IsInteractable()) return;
    UISystem& ui = UISystem::Of(*this);
    // The other field ends first, so its onEndEdit runs before this one takes the focus.
    if (InputField* other = ui.FocusedField(); other && other != this) other->DeactivateInputField();
    focused = true;
    ui.SetFocusedField(this);
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before onEndEdit, so a handler that calls this method again returns at once.
    focused = false;
    UISystem& ui = UISystem::Of(*this);
    if (ui.FocusedField() == this) ui.SetFocusedField(nullptr);
    onEndEdit.Invoke(text);
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::ProcessText(std::string_view utf8) {
    if (!focused || !IsInteractable()) return;
    if (AppendWithinLimit(text, utf8)) {
        UpdateVisuals();
        onValueChanged.Invoke(text);
    }
}

void InputField::ProcessKey(KeyCode key) {
    if (!focused) return;
    switch (key) {
    case KeyCode::Backspace:
        // Only the edit needs the field to be interactable; Enter and Escape end the focus even
        // when it is not.
        if (IsInteractable() && Utf8::PopBack(text)) {
            UpdateVisuals();
            onValueChanged.Invoke(text);
        }
        break;
    case KeyCode::Enter:
    case KeyCode::Escape:
        DeactivateInputField();
        break;
    default:
        break;
    }
}

void InputField::UpdateVisuals() {
    Text* shown = textComponent.Get();
    Text* hint = placeholderComponent.Get();
    if (hint) hint->SetEnabled(text.empty());
    if (shown) shown->text = (text.empty() && !hint) ? placeholder : text;
}

} // namespace ps
