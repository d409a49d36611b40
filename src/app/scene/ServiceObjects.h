#pragma once
// The services' managers of the scene, from services.json: consent (with its dialog on the canvas,
// asked when the title screen's menu shows once the tutorial is over), analytics, attribution, the store
// review and the social client. The managers that live for the whole run keep the first scene's
// copies; later loads' copies give way to them.
#include <vector>

namespace ps {

class ContentDocument;
class Scene;
class SceneObject;

class ServiceObjects {
  public:
    ServiceObjects() = delete;

    // `canvas` receives the consent dialog, `menuView` (the title screen's menu, left when play
    // is pressed) the consent question. The new root objects are switched off and appended to
    // `roots` for the caller to switch on.
    static void Build(Scene& scene, const ContentDocument& content, SceneObject& canvas,
                      SceneObject& menuView, std::vector<SceneObject*>& roots);
};

} // namespace ps
