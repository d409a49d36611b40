#pragma once
// The player's own badge on the title screen: the name, editable, and the ranked points. A typed
// name longer than maxCharacter (UTF-16 units, like the phone's text fields) is refused and the
// previous one comes back; anything else, the empty name included, is kept and stored.
//
// EditName listens to the name field's end of editing from the badge's first frame on, so the
// scene needs no wiring of its own. When typing is cut at the limit, or a name is refused, the
// cut note (when given) says so for a few seconds.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>

namespace ps {

class InputField;
class Player;
class Text;

class InfoPlayerUI : public Component {
  public:
    Ref<InputField> textPseudo;
    Ref<Text> textScore;

  private:
    Ref<Player> playerScript;

  public:
    std::int32_t maxCharacter = 0; // content
    Ref<Text> cutNote;             // shown when a name is cut; "{max}" in its words is maxCharacter
    std::string cutText;

    InfoPlayerUI();
    void Start() override;
    void OnDestroy() override;

    void Init(Player* player);
    void EditName();
    void ShowCutNote();
    void HideCutNote();

  private:
    Ref<InputField> listenedField;
    int listenerId = 0;
    int limitListenerId = 0;
};

} // namespace ps
