#pragma once
// An editable single-line text field. A click focuses it; while focused it receives typed text
// (appended at the end), Backspace (removes the last code point) and Enter or Escape (ends the
// editing, as does a press anywhere else). The only rule it applies is the character limit,
// counted in UTF-16 units like the platforms' text fields (an emoji counts two): a code point that
// would go beyond it is refused. Any other validation is the caller's (on onEndEdit).
//
// It shows its text in textComponent and, while the text is empty, shows placeholderComponent
// (or the placeholder string in textComponent when there is no placeholder component). While
// focused, the caret (an image under textComponent, when given) blinks at the text's end.
// Typed text that the limit cuts raises onLimitReached, so the screen can say why.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/IPointerHandler.h"

#include <string>
#include <string_view>

namespace ps {

class Image;
class Text;
enum class KeyCode;

class InputField : public Component, public IPointerHandler {
  public:
    bool interactable = true;
    int characterLimit = 0; // UTF-16 units; 0 = no limit
    std::string placeholder;
    Ref<Text> textComponent;
    Ref<Text> placeholderComponent;
    Ref<Image> caret;

    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onEndEdit;
    CallbackList<> onLimitReached;

    const std::string& GetText() const { return text; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(std::string_view utf8);
    void SetTextWithoutNotify(std::string_view utf8);
    int TextLengthUtf16() const;

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    // Ends the editing (raises onEndEdit) if it was focused.
    void DeactivateInputField();

    // Input while focused (the UI system forwards it).
    void ProcessText(std::string_view utf8);
    void ProcessKey(KeyCode key);

    bool IsInteractable() const override;
    void OnPointerClick(const PointerEventData& event) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    // Appends what fits under the limit; true when anything was added. `cut` tells whether
    // anything was left out.
    bool AppendWithinLimit(std::string& target, std::string_view utf8, bool* cut = nullptr) const;
    void UpdateVisuals();
    void PlaceCaret();

    std::string text;
    bool focused = false;
    float focusedAt = 0; // unscaled seconds, when the caret's blink began
};

} // namespace ps
