#pragma once
// Builds the gold display (a bar at the top of the screen with the gold total, named
// "GoldDisplay") and the CurrencyManager that drives it. The manager goes on `host` (a managers'
// object, still switched off); its pending-gold texts are added by the screens that show them.
#include "platform/core/MathTypes.h"

namespace ps {

class CurrencyManager;
class Scene;
class SceneObject;
class Transform;

class GoldDisplay {
  public:
    struct Content {
        Color backColor = Color(0.05f, 0.06f, 0.1f, 0.75f);
        Color coinColor = Color::Hex(0xF2C14E);
        Color textColor = Color::White();
    };

    GoldDisplay() = delete;

    static CurrencyManager& Build(Scene& scene, Transform& uiParent, SceneObject& host,
                                  const Content& content);
};

} // namespace ps
