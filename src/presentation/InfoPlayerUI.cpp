/*
 * Shows the player's name and points and takes a new name from the field. Start hooks the field's
 * two events: an ended edit goes to EditName, which hands the name to the player or restores the
 * old one, and reaching the limit raises the cut note. Until Init supplies a player, an edit does
 * nothing.
 */
#include "presentation/InfoPlayerUI.h"

#include "match/Player.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <string>

namespace ps {

namespace {
constexpr float CutNoteSeconds = 3;
} // namespace

InfoPlayerUI::InfoPlayerUI() {
    PS_INVOCABLE(HideCutNote);
}

void InfoPlayerUI::Start() {
    HideCutNote();
    if (InputField* field = textPseudo.Get()) {
        // Kept apart from textPseudo, so OnDestroy unhooks the very field hooked here even if
        // textPseudo is set to another.
        listenedField = field;
        const Ref<InfoPlayerUI> self(this);
        listenerId = field->onEndEdit.AddListener([self](const std::string&) {
            if (self) self->EditName();
        });
        limitListenerId = field->onLimitReached.AddListener([self] {
            if (self) self->ShowCutNote();
        });
    }
}

void InfoPlayerUI::OnDestroy() {
    if (InputField* field = listenedField.Get()) {
        field->onEndEdit.RemoveListener(listenerId);
        field->onLimitReached.RemoveListener(limitListenerId);
    }
}

void InfoPlayerUI::ShowCutNote() {
    Text* note = cutNote.Get();
    if (!note) return;
    std::string words = cutText;
    if (const auto at = words.find("{max}"); at != std::string::npos)
        words.replace(at, 5, std::to_string(maxCharacter));
    note->text = words;
    note->GameObject().SetActive(true);
    // Cancelling the earlier hide gives a note raised again after 2 s its full 3 s from then.
    CancelInvoke("HideCutNote");
    Invoke("HideCutNote", CutNoteSeconds);
}

void InfoPlayerUI::HideCutNote() {
    if (Text* note = cutNote.Get()) note->GameObject().SetActive(false);
}

void InfoPlayerUI::Init(Player* player) {
    playerScript = player;
    if (!player) return;
    if (InputField* field = textPseudo.Get()) field->SetTextWithoutNotify(player->namePlayer);
    if (Text* t = textScore.Get()) t->text = std::to_string(player->currentScore);
}

void InfoPlayerUI::EditName() {
    InputField* field = textPseudo.Get();
    Player* player = playerScript.Get();
    if (!field || !player) return;
    const std::string typed = field->GetText();
    // A character beyond U+FFFF counts as two units: with a limit of 10, six of them make 12 and
    // are refused.
    if (Utf8::Utf16Length(typed) > maxCharacter) {
        field->SetTextWithoutNotify(player->namePlayer);
        ShowCutNote();
        return;
    }
    player->EditName(typed);
}

} // namespace ps
