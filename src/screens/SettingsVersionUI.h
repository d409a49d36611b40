#pragma once
// Shows the app's version (the build's project version) on the settings screen: "v0.1".
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace ps {

class Text;

class SettingsVersionUI : public Component {
  public:
    Ref<Text> versionTxt; // content, may be absent
    void Start() override;
};

} // namespace ps
