#pragma once
// Watches the page the player asked to see (the privacy policy's "Learn more") and, when no
// browser could show it, says so on screen with the page's address, so it can be typed
// elsewhere. The note (built switched off) stays until the dialog it belongs to goes.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace ps {

class Text;

class BrowserNote : public Component {
  public:
    Ref<Text> note;
    std::string words = "No web browser could be opened here. The page is at";
    float watchSeconds = 15; // an outcome later than this is not the player's click any more

    // The page was just asked for.
    void Watch(const std::string& url, bool handedOver);
    void Update() override;

  private:
    void Say();

    std::string url;
    float watchedFor = -1; // not watching
};

} // namespace ps
