#include "screens/SettingToggle.h"

#include "platform/ui/Image.h"

namespace ps {

bool SettingToggle::ReferencesSet() const {
    return ButtonImage && !ON.empty() && !OFF.empty();
}

void SettingToggle::Show(bool on) {
    if (!ReferencesSet()) return;
    ButtonImage->sprite = on ? ON : OFF;
}

} // namespace ps
