#pragma once
// rewards.json: the mystery gifts (levels per gift, the gauge's fill), the treasure keys (most
// held, how many a win gives), the treasure room (its chests, their gold amounts, the category
// of the best reward, the chests' timings) and the words and colours of the gift screen, the
// treasure room and the road of keys on the title screen.
#include "platform/core/MathTypes.h"
#include "rewards/MysteryManager.h"
#include "rewards/RewardsRoute.h"
#include "rewards/TR_Chest.h"
#include "rewards/TR_ChestManager.h"
#include "rewards/TR_KeyManager.h"
#include "rewards/TR_PannelTreasureRoom_KeyDisplayer.h"
#include "rewards/TR_RoadToChestRoomOverlay.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

class ContentReader;

struct RewardsContent {
    static constexpr std::string_view FileName = "rewards.json";

    // The components' values are their own settings, set on each whole; the rest builds the
    // screens.
    using Mystery = MysteryManagerSettings;
    struct Keys : TR_KeyManagerSettings, RewardsRouteSettings {};
    struct Chests : TR_ChestSettings, TR_ChestManagerSettings, TR_PannelTreasureRoom_KeyDisplayerSettings {
        std::int32_t chestCount = 3;
    };
    struct Look : TR_RoadToChestRoomOverlaySettings {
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
    };

    Mystery mystery;
    Keys keys;
    Chests chests;
    Look look;

    // Reads and checks the section (absent: the defaults); problems are left in the reader.
    static RewardsContent Read(ContentReader& reader);
};

} // namespace ps
