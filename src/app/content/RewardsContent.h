#pragma once
// rewards.json: the mystery gifts (levels per gift, the gauge's fill), the treasure keys (most
// held, how many a win gives), the treasure room (its chests, their gold amounts, the category
// of the best reward, the chests' timings) and the words and colours of the gift screen, the
// treasure room and the road of keys on the title screen.
#include "platform/core/MathTypes.h"
#include "platform/tween/Easing.h"
#include "shop/ShopCategoryItem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class ContentReader;

struct RewardsContent {
    static constexpr std::string_view FileName = "rewards.json";

    struct Mystery {
        std::int32_t totalStepsToGetGift = 5;
        float mysteryAnimationTime = 1;
    };
    struct Keys {
        std::int32_t maxKeyNumber = 3;
        std::int32_t keysPerWin = 1;
    };
    struct Chests {
        std::int32_t chestCount = 3;
        std::vector<std::int32_t> possibleMoneyAmoutInChests{50};
        ShopCategoryItem bestRewardCategory = ShopCategoryItem::HAT;
        float openAnimationTime = 0.8f;
        float openessValue = 25;
        float onOpenAnimationTime = 0.2f;
        float delayAfterAnimation = 0.1f;
        float scaleUpTime = 0.2f;
        float chestScaleDownTime = 0.2f;
        Ease scaleUpEase = Ease::OutBack;
        float homeButtonScaleUpTime = 0.2f;
        Ease homeButtonEaseType = Ease::OutBack;
    };
    struct Look {
        std::string giftTitle = "MYSTERY GIFT";
        std::string continueText = "CONTINUE";
        std::string unlockText = "OPEN IT";
        std::string noThanksText = "NO THANKS";
        std::string roomTitle = "TREASURE ROOM";
        std::string moreKeysText = "3 MORE KEYS";
        std::string homeText = "NEXT GAME";
        std::string keysLeftText = "KEYS LEFT";
        std::string keysText = "KEYS"; // the caption of the keys held (the title's road, the gift screen)
        Color backColor = Color(0.06f, 0.08f, 0.14f, 0.96f);
        Color textColor = Color::White();
        Color buttonColor = Color::Hex(0x3FA34D);
        Color rewardedColor = Color::Hex(0xE8A33D);
        Color quietColor = Color::Hex(0x3A4262);
        Color giftColor = Color::Hex(0xE84D8A);
        Color gaugeColor = Color::Hex(0xFFD166);
        Color chestColor = Color::Hex(0x9A5B2E);
        Color keyColor = Color::Hex(0xF2C14E);
        Color roadStepEnabledColor = Color::Hex(0xFFD166);
        Color roadStepDisabledColor = Color(1, 1, 1, 0.25f);
    };

    Mystery mystery;
    Keys keys;
    Chests chests;
    Look look;

    // Reads and checks the section (absent: the defaults); problems are left in the reader.
    static RewardsContent Read(ContentReader& reader);
};

} // namespace ps
