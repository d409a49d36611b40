#pragma once
// The ad controller of the scene, from ads.json (the run keeps the first scene's copy), the house
// ads' timings when the house ads are the ad service, and the success screen's double-gold
// rewarded button.
#include <vector>

namespace ps {

class ContentDocument;
class Scene;
class SceneObject;
class SuccessPanel;

class AdObjects {
  public:
    AdObjects() = delete;

    // The new root objects are switched off and appended to `roots` for the caller to switch on.
    static void Build(Scene& scene, const ContentDocument& content, SuccessPanel* success,
                      std::vector<SceneObject*>& roots);
};

} // namespace ps
