#pragma once
// The random-unlock button: shows the price and can be pressed while there is gold enough and no
// unlock is running (checked every half second).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ps {

class Button;
class Text;

class BUTTON_TryUnlockRandom : public Component {
  public:
    Ref<Button> m_Button;
    Ref<Text> m_PriceDisplayer;

    static constexpr float FirstRefresh = 0.1f;
    static constexpr float RefreshEvery = 0.5f;

    void Awake() override;
    void Start() override;
    void Refresh();
    void Action();
};

} // namespace ps
