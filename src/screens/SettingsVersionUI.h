#pragma once
// Shows the app's version on the settings screen ("v0.1").
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace ps {

class Text;

class SettingsVersionUI : public Component {
  public:
    Ref<Text> versionTxt; // content, may be absent
    // The application's version, set by the app at start-up (the build's project version).
    static inline thread_local std::string appVersion = "0.1";

    void Start() override;
};

} // namespace ps
