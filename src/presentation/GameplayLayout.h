#pragma once
// Puts the gameplay screen's passing panels where they cover nothing a player must see: the
// turn and round banners and the tutorial's hint and "no hurry" panels rest beside the board
// (above it, where the computer's tower stands, or below it when there is more room there),
// never on its tiles, shrinking to fit the space when it is short (not below minScale). The
// board's place on the screen is read from the tray under the tiles, which follows each
// round's grid; the free part of the screen from the camera's framing.
//
// It also keeps parked panels parked: when the screen grows wider, one that rests off-screen
// is moved further out, so it never peeks in at the edge.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIRect.h"

#include <vector>

namespace ps {

class GameplayPanel;
class MeshRenderer;
class RectTransform;
class SceneObject;
class ViewFraming;

class GameplayLayout : public Component {
  public:
    Ref<ViewFraming> framing;
    Ref<SceneObject> board; // the tray under the tiles
    float boardGap = 12;    // canvas units between the board and a panel
    float minScale = 0.5f;

    void LateUpdate() override;

    // Where the board shows now (pixels, top-left origin); empty when it cannot be told.
    UIRect BoardRect() const;
    // Lays the panels out now.
    void Arrange();

  private:
    struct Parked {
        Ref<SceneObject> object;
        float lastX = 0;
    };
    void Place(SceneObject* object, float centreY, float widthLimit, float heightLimit, float scaleCap);
    void KeepParked(GameplayPanel& panel);

    std::vector<Parked> parked;
    mutable std::vector<Ref<MeshRenderer>> trayParts;
};

} // namespace ps
