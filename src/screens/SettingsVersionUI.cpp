/*
 * Writes the app version into its label once, at Start; without a label nothing happens.
 */
#include "screens/SettingsVersionUI.h"

#include "platform/core/AppInfo.h"
#include "platform/ui/Text.h"

#include <string>

namespace ps {

void SettingsVersionUI::Start() {
    if (Text* t = versionTxt.Get()) t->text = "v" + std::string(AppInfo::Version());
}

} // namespace ps
