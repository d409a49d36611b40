#pragma once
// Keeps its object at a fixed offset from a target, axis by axis: the camera rig riding with the
// action, a marker riding with a unit. The offset is taken when following starts; the move is
// done late in the frame, once everything else has moved.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace ps {

class SceneObject;

class FollowSceneObject : public Component {
  public:
    bool Follow_Local = false;
    Ref<SceneObject> Target;
    bool X = false;
    bool Y = false;
    bool Z = false;
    bool OneWay_X = false;
    bool OneWay_Y = false;
    bool OneWay_Z = false;
    bool FollowRotation = false;
    bool Follow = true;
    bool SmoothMove = false;
    float SmoothFollowMaxSpeed = 10; // units per second
    bool LimitX = false;
    float LimitXFactor = 0.6f;

    void StartFollow();
    void SetTarget(SceneObject* target);
    void StopFollow();

    const Vec3& Offset() const { return offset; }

    void Start() override;
    void LateUpdate() override;

  private:
    Vec3 offset{0};
    Vec3 camTarget{0};
};

} // namespace ps
