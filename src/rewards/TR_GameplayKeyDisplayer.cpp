/*
 * Writes the key count as text and as icons. With 2 keys of 3 the text is "2 / 3", icons 0 and 1
 * are bright and icon 2 is grey.
 */
#include "rewards/TR_GameplayKeyDisplayer.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/TR_KeyManager.h"

namespace ps {

void TR_GameplayKeyDisplayer::UpdateKeyDisplay(int currentKeyNumber) {
    if (Text* text = _currentKeyRecoltedText.Get())
        text->text = std::to_string(currentKeyNumber) + " / " +
                     std::to_string(TR_KeyManager::Instance()->MaxKeyNumber());
    for (std::size_t i = 0; i < _keyIcons.size(); ++i) {
        Image* icon = _keyIcons[i].Get();
        // A missing icon keeps its place in the count.
        if (!icon) continue;
        const bool held = static_cast<int>(i) < currentKeyNumber;
        icon->color = held ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1);
        icon->sprite = held ? _enabledColor : _disabledColor;
    }
}

} // namespace ps
