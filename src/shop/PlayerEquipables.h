#pragma once
// The node of the player's figure under which one equipped object hangs.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ps {

class Prefab;
class SceneObject;

class PlayerEquipables : public Component {
  public:
    static inline thread_local PlayerEquipables* Instance = nullptr;

    Ref<SceneObject> _playerVisualParent;
    SceneObject* PlayerVisualParent() const { return _playerVisualParent.Get(); }

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // Replaces what hangs there by a copy of the template, at the node's origin and scale 1.
    void SetEquipable(const Prefab& equipableObject);
};

} // namespace ps
