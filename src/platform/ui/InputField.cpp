/*
 * Keeps an edited string, its focus state and the components that show it in step. SetText and
 * typed input both pass through AppendWithinLimit, then refresh the visuals before any listener
 * runs, so callbacks see the new state on display. Focus is held twice, in this field's own flag
 * and in the UI system's focused field, and activation and deactivation update both. Update
 * repositions the caret while focused.
 */
#include "platform/ui/InputField.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace ps {

void InputField::Awake() {
    RectTransform::Of(GameObject());
}

void InputField::Start() {
    UpdateVisuals();
}

// Measures and copies whole code points and stops at the first that doesn't fit, even if a later
// one would. With limit 5 and "abcd" held, an emoji followed by "e" adds nothing: 4 + 2 exceeds 5
// and the loop ends. `cut` is only ever set to true, so the caller must initialise it.
bool InputField::AppendWithinLimit(std::string& target, std::string_view utf8, bool* cut) const {
    int length = Utf8::Utf16Length(target);
    bool added = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t cp = Utf8::Next(utf8, i);
        const int units = Utf8::Utf16Length(cp);
        if (characterLimit > 0 && length + units > characterLimit) {
            if (cut) *cut = true;
            break;
        }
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
    // The comparison is with the text after cutting: with limit 3 and "abc" held, setting "abcd"
    // notifies nobody.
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
    // The other field ends first, so its onEndEdit runs before this one takes focus.
    if (InputField* other = ui.FocusedField(); other && other != this) other->DeactivateInputField();
    focused = true;
    focusedAt = Time::UnscaledTime();
    ui.SetFocusedField(this);
    UpdateVisuals();
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the callback, so a listener that calls this method again returns at once
    // instead of raising onEndEdit twice.
    focused = false;
    UISystem& ui = UISystem::Of(*this);
    if (ui.FocusedField() == this) ui.SetFocusedField(nullptr);
    UpdateVisuals();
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
    bool cut = false;
    if (AppendWithinLimit(text, utf8, &cut)) {
        UpdateVisuals();
        onValueChanged.Invoke(text);
    }
    // Comes after onValueChanged when part of the input fitted, and alone when none did.
    if (cut) onLimitReached.Invoke();
}

void InputField::ProcessKey(KeyCode key) {
    if (!focused) return;
    switch (key) {
    case KeyCode::Backspace:
        // Only deletion needs the field to be interactable; Enter and Escape still end the editing
        // when it isn't.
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
    // While typing, the placeholder would only sit where the name goes.
    if (hint) hint->SetEnabled(text.empty() && !focused);
    if (shown) shown->text = (text.empty() && !hint && !focused) ? placeholder : text;
    PlaceCaret();
}

void InputField::Update() {
    Image* mark = caret.Get();
    if (!mark) return;
    if (focused)
        PlaceCaret();
    else if (mark->Enabled())
        mark->SetEnabled(false);
}

namespace {
constexpr float CaretBlinkSeconds = 0.53f; // on, then off, as long each
constexpr float CaretGap = 6;              // canvas units between the text and the caret
} // namespace

void InputField::PlaceCaret() {
    Image* mark = caret.Get();
    if (!mark) return;
    const Text* shown = textComponent.Get();
    // Solid for a moment after each change of focus, then blinking.
    const float since = Time::UnscaledTime() - focusedAt;
    // One cycle lasts 1.06 s: at 0.7 s the caret is off, at 1.3 s the remainder is 0.24 and it is
    // on again.
    const bool on = focused && shown && std::fmod(since, 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
    mark->SetEnabled(on);
    if (!on) return;
    const TextLayout layout = shown->Layout();
    const UIRect r = shown->Rect().Rect();
    float x = r.min.x, middle = r.min.y + r.size.y * 0.5f;
    if (!layout.lines.empty() && !text.empty()) {
        const TextLayout::Line& last = layout.lines.back();
        x = last.localTopLeft.x + last.width + CaretGap;
        // Local y grows up, so half a line is subtracted: top 20 and line height 48 give -4.
        middle = last.localTopLeft.y - layout.lineHeight * 0.5f;
    } else {
        // Where the first letter will go.
        switch (shown->alignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            x = r.min.x + r.size.x * 0.5f;
            break;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            x = r.Max().x - CaretGap;
            break;
        default:
            break;
        }
    }
    RectTransform& rt = RectTransform::Of(mark->GameObject());
    const Vec2 pivot = shown->Rect().Pivot();
    // Anchoring at the text's pivot fraction lets x and middle, which are in the text's local
    // space, serve directly as the anchored position.
    rt.SetAnchors(pivot, pivot); // the text's local origin
    rt.SetPivot({0, 0.5f});
    // Width is 8% of the font size but at least 4: size 40 gives 4, size 100 gives 8.
    rt.SetSizeDelta({std::max(4.0f, layout.fontSize * 0.08f), layout.fontSize > 0 ? layout.fontSize : 40});
    rt.SetAnchoredPosition({x, middle});
}

} // namespace ps
