#include "screens/SettingsVersionUI.h"

#include "platform/ui/Text.h"

namespace ps {

void SettingsVersionUI::Start() {
    if (Text* t = versionTxt.Get()) t->text = "v" + appVersion;
}

} // namespace ps
