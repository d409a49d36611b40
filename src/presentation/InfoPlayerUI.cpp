/*
 * Ties the editable name and the score to one player. Init fills both fields from it, and
 * EditName, called through the listener that Start registers, carries an edit back. Until Init has
 * supplied a player, an edit is ignored.
 */
#include "presentation/InfoPlayerUI.h"

#include "match/Player.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <string>

namespace ps {

void InfoPlayerUI::Start() {
    if (InputField* field = textPseudo.Get()) {
        // Kept apart from textPseudo so that OnDestroy unsubscribes from this very field, even if
        // textPseudo has been pointed elsewhere since.
        listenedField = field;
        listenerId = field->onEndEdit.AddListener([self = Ref<InfoPlayerUI>(this)](const std::string&) {
            if (self) self->EditName();
        });
    }
}

void InfoPlayerUI::OnDestroy() {
    if (InputField* field = listenedField.Get()) field->onEndEdit.RemoveListener(listenerId);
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
    // A length equal to the limit passes: with a limit of 12, a 13-unit name is put back.
    if (Utf8::Utf16Length(typed) > maxCharacter) {
        field->SetTextWithoutNotify(player->namePlayer);
        return;
    }
    player->EditName(typed);
}

} // namespace ps
