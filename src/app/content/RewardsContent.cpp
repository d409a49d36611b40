/*
 * Fills the reward settings from the rewards section, starting from the struct's own defaults and
 * replacing a value where the content gives one. The same Read serves loading and the schema
 * check, which is registered when the program starts. Problems gather in the reader passed in, and
 * the caller has to look there before using the result.
 */
#include "app/content/RewardsContent.h"

#include "app/content/ContentValues.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"

namespace ps {
namespace {

// Initialised for its side effect: it ties the section's name to Read. The check drops the
// settings Read returns, as only the problems left in the reader matter to it.
const bool registered = ContentSchema::Register(ContentDocument::SectionNameOf(RewardsContent::FileName),
                                                [](ContentReader& reader) { RewardsContent::Read(reader); });

// The best reward is shown as a model turning on its stand: only hats have one.
constexpr ContentReader::Choice<ShopCategoryItem> BestRewardChoices[] = {{"HAT", ShopCategoryItem::HAT}};

// Holds every duration of this section to 0 to 10 seconds, so the limit is changed here for all of
// them at once.
float Seconds(ContentReader& r, std::string_view pointer, float fallback) {
    return r.Float(pointer, fallback, {.min = 0, .max = 10});
}

} // namespace

RewardsContent RewardsContent::Read(ContentReader& reader) {
    (void)registered;
    // Each field is passed as its own fallback below, so the defaults are kept in one place, the
    // struct.
    RewardsContent s;
    ContentReader mystery = reader.Object("/mystery");
    s.mystery.totalStepsToGetGift =
        mystery.Int("/totalStepsToGetGift", s.mystery.totalStepsToGetGift, {.min = 1, .max = 100});
    s.mystery.mysteryAnimationTime =
        Seconds(mystery, "/mysteryAnimationTime", s.mystery.mysteryAnimationTime);

    ContentReader keys = reader.Object("/keys");
    // The road has one step per key and the room's final step lights at three. With no key to a
    // set the room would open with none and show no button, and could never be left; with one
    // key or more it always can (the no-thanks button once the keys are spent).
    s.keys._maxKeyNumber = keys.Int("/maxKeyNumber", s.keys._maxKeyNumber, {.min = 1, .max = 3});
    s.keys.keysPerWin = keys.Int("/keysPerWin", s.keys.keysPerWin, {.min = 0, .max = 3});

    ContentReader chests = reader.Object("/chests");
    // A reference into the result, so what is written through it is what Read returns.
    Chests& c = s.chests;
    c.chestCount = chests.Int("/chestCount", c.chestCount, {.min = 1, .max = 6});
    // A list in the content replaces the default amounts and is never added to them: [10, 20]
    // leaves just those two. The defaults are cleared only once the key is known to be there, so
    // without it they stay. The empty pointer below reads the item itself, as the items are plain
    // numbers.
    if (chests.Has("/possibleMoneyAmoutInChests")) {
        c._possibleMoneyAmoutInChests.clear();
        for (ContentReader amount :
             chests.RequiredItems("/possibleMoneyAmoutInChests", {.min = 1, .max = 50}))
            c._possibleMoneyAmoutInChests.push_back(amount.RequiredInt("", {.min = 0, .max = 1000000}));
    }
    c._bestRewardCategory = chests.Enum("/bestRewardCategory", c._bestRewardCategory, BestRewardChoices);
    c._openAnimationTime = Seconds(chests, "/openAnimationTime", c._openAnimationTime);
    c._openessValue = chests.Float("/openessValue", c._openessValue, {.min = 0, .max = 90});
    c._onOpenAnimationTime = Seconds(chests, "/onOpenAnimationTime", c._onOpenAnimationTime);
    c._delayAfterAnimation = Seconds(chests, "/delayAfterAnimation", c._delayAfterAnimation);
    c._scaleUpTime = Seconds(chests, "/scaleUpTime", c._scaleUpTime);
    c._chestScaleDownTime = Seconds(chests, "/chestScaleDownTime", c._chestScaleDownTime);
    c._scaleUpEase = chests.Enum("/scaleUpEase", c._scaleUpEase, ContentValues::EaseChoices());
    c._homeButtonScaleUpTime = Seconds(chests, "/homeButtonScaleUpTime", c._homeButtonScaleUpTime);
    c._homeButtonEaseType =
        chests.Enum("/homeButtonEaseType", c._homeButtonEaseType, ContentValues::EaseChoices());

    ContentReader look = reader.Object("/look");
    Look& l = s.look;
    // The first entry spells out std::pair so that the list's type can be deduced from it; the
    // braces after it convert to that type. Each pair holds the address of a field, which gives
    // both the fallback and the place to write.
    for (auto [pointer, text] : {std::pair{"/giftTitle", &l.giftTitle},
                                 {"/continueText", &l.continueText},
                                 {"/unlockText", &l.unlockText},
                                 {"/noThanksText", &l.noThanksText},
                                 {"/roomTitle", &l.roomTitle},
                                 {"/moreKeysText", &l.moreKeysText},
                                 {"/homeText", &l.homeText},
                                 {"/keysLeftText", &l.keysLeftText},
                                 {"/keysText", &l.keysText}})
        *text = look.String(pointer, *text);
    // Works as the table of texts does. The last two fields come from the road overlay's settings
    // that Look inherits, hence their different spelling.
    for (auto [pointer, colour] : {std::pair{"/backColor", &l.backColor},
                                   {"/textColor", &l.textColor},
                                   {"/buttonColor", &l.buttonColor},
                                   {"/rewardedColor", &l.rewardedColor},
                                   {"/quietColor", &l.quietColor},
                                   {"/giftColor", &l.giftColor},
                                   {"/gaugeColor", &l.gaugeColor},
                                   {"/chestColor", &l.chestColor},
                                   {"/keyColor", &l.keyColor},
                                   {"/roadStepEnabledColor", &l._roadStepEnabledColor},
                                   {"/roadStepDisabledColor", &l._roadStepDisabledColor}})
        *colour = ContentValues::ReadColor(look, pointer, *colour);
    return s;
}

} // namespace ps
