#pragma once
// Dresses the player's figure in the shop's current selections: the colour on its body, the
// dance trigger on its animation controller and the hat on each hat node. It follows every shop
// update, previews of locked items included, so browsing the shop tries them on.
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace ps {

class Animator;
class MeshRenderer;
class SpawnableDisplayer;

class EquipedItemsDisplayer : public Component {
  public:
    Ref<MeshRenderer> _meshRenderer; // its material is the figure's own, tinted by the colour item
    std::vector<Ref<SpawnableDisplayer>> _spawnableDisplayers;
    Ref<Animator> _animator;
    std::string _animationWinTrigger;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void UpdatePlayerSkin();

  private:
    Subscription shopUpdate;
    Subscription categoryInitialized;
};

} // namespace ps
