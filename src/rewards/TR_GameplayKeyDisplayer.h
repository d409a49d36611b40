#pragma once
// A key counter: "n / max" and one icon per key slot, a held key bright, an empty slot grey.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace ps {

class Image;
class Text;

class TR_GameplayKeyDisplayer : public Component {
  public:
    Ref<Text> _currentKeyRecoltedText;
    std::vector<Ref<Image>> _keyIcons;
    std::string _enabledColor;  // sprite of a held key
    std::string _disabledColor; // sprite of an empty slot

    void UpdateKeyDisplay(int currentKeyNumber);
};

} // namespace ps
