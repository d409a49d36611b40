/*
 * Turns the toggle on if the stored value is 1 or absent, and otherwise leaves it untouched.
 */
#include "screens/ToggleDataCollection.h"

#include "platform/store/PlayerPrefs.h"
#include "screens/ToggleButton.h"

namespace ps {

void ToggleDataCollection::Start() {
    dataCollection = PlayerPrefs::GetInt("GDPR_collectData", 1) == 1;
    if (dataCollection)
        if (ToggleButton* t = toggle.Get()) t->SwitchOn();
}

} // namespace ps
