#pragma once
// The node of the shop's stage that shows the 3-D preview of the item being looked at.
#include "platform/core/Component.h"

namespace ps {

class Prefab;

class ShopPreviewDisplayer : public Component {
  public:
    static inline thread_local ShopPreviewDisplayer* Instance = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // Replaces what the stage shows by a copy of the template; the lock does not change the look.
    void DisplayEquipableItem(const Prefab& EquipableGO, bool isEquipableUnlocked);
};

} // namespace ps
