#pragma once
// The shop's counter of items owned: "07/12".
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

#include <string>

namespace ps {

class Text;

class ShopProgressTracker : public Component {
  public:
    Ref<Text> m_Text; // the text on its own object

    void Start() override;
    void OnDestroy() override;
    void Recount();

    // Both counts written with at least two digits.
    static std::string CountText(int unlocked, int total);

  private:
    Subscription itemUnlocked;
};

} // namespace ps
