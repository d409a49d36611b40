/*
 * Turns the toggle on if the stored value is 1 or absent; Update locks it whenever it is off, even
 * from the start.
 */
#include "screens/ToggleCustomAds.h"

#include "platform/store/PlayerPrefs.h"
#include "screens/ToggleButton.h"

namespace ps {

void ToggleCustomAds::Start() {
    customAds = PlayerPrefs::GetInt("GDPR_customAds", 1) == 1;
    if (customAds)
        if (ToggleButton* t = toggle.Get()) t->SwitchOn();
}

void ToggleCustomAds::Update() {
    if (ToggleButton* t = toggle.Get(); t && !t->isOn) t->LockButton();
}

} // namespace ps
