/*
 * Builds the settings screen's controls in a simulated world and checks their pictures, positions,
 * stored settings and side effects. Each test makes a new SettingsWorld, wires components to
 * objects, lets them start, then steps time and reads the result. Stored values have to be written
 * before a control starts, because the control takes its first look from them. PlayerPrefs and
 * UserConfig are reached statically, while haptics, analytics and log lines are read from the
 * world's recorders.
 */
#include "common/UserConfig.h"
#include "platform/core/AppInfo.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/HideIfNonUE.h"
#include "screens/SettingsVersionUI.h"
#include "screens/ToggleButton.h"
#include "screens/ToggleCustomAds.h"
#include "screens/ToggleDataCollection.h"
#include "screens/ToggleSoundFX.h"
#include "screens/ToggleVibration.h"
#include "services/ServicesWorld.h"

#include <gtest/gtest.h>

namespace ps::test {
namespace {

// Distance of the knob from the centre. It rests at -40 when off and at +40 when on, so a full
// slide covers 80 units.
constexpr float KnobX = 40;
const Color Grey = Color::Hex(0x59627A);

struct SettingsWorld : ServicesWorld {
    SettingsWorld() { UseLinearEase(); }

    // A switch as the settings screen builds it: the background with its button, the knob on the
    // off side (the left).
    ToggleButton& Switch() {
        SceneObject* back = Object("SwitchBack");
        // Kept inactive so that the pointers below, and whatever the caller adds, are in place
        // before the components start. The caller has to activate the object itself.
        back->SetActive(false);
        auto* backImage = back->AddComponent<Image>();
        backImage->color = Grey;
        back->AddComponent<Button>();
        SceneObject* knob = Object("Knob", back);
        auto* knobImage = knob->AddComponent<Image>();
        // The resting place matters: switching mirrors x, so -40 leads to +40 and back. From 0
        // both ends would coincide and the position checks could tell nothing.
        RectTransform::Of(*knob).SetAnchoredPosition({-KnobX, 0});
        auto* toggle = back->AddComponent<ToggleButton>();
        toggle->background = backImage;
        toggle->button = knobImage;
        return *toggle;
    }
    // `button` is the knob's image, not the clickable Button, which sits on the background object.
    float KnobPosition(ToggleButton& t) {
        return RectTransform::Of(t.button->GameObject()).AnchoredPosition().x;
    }

    // Works for a T with ButtonImage, ON and OFF. Unlike Switch(), it returns an activated
    // control, so a setting that should show from the start is stored before the call.
    template <class T> T& IconButton() {
        SceneObject* o = Object("Icon");
        o->SetActive(false);
        auto* image = o->AddComponent<Image>();
        auto* toggle = o->AddComponent<T>();
        toggle->ButtonImage = image;
        toggle->ON = "icon_on";
        toggle->OFF = "icon_off";
        o->SetActive(true);
        return *toggle;
    }
};

TEST(SettingsTogglesTest, ConsentSwitchesStartFromTheStoredAnswers) {
    for (int stored : {1, 0}) {
        SCOPED_TRACE(stored);
        SettingsWorld world;
        PlayerPrefs::SetInt("GDPR_customAds", stored);
        PlayerPrefs::SetInt("GDPR_collectData", stored);
        ToggleButton& ads = world.Switch();
        ads.GameObject().AddComponent<ToggleCustomAds>()->toggle = &ads;
        ToggleButton& data = world.Switch();
        data.GameObject().AddComponent<ToggleDataCollection>()->toggle = &data;
        ads.GameObject().SetActive(true);
        data.GameObject().SetActive(true);
        // Longer than a slide: the second-tap test finds one still moving after 0.25 s and
        // finished after 0.55 s.
        world.Seconds(0.6f);

        for (ToggleButton* t : {&ads, &data}) {
            EXPECT_EQ(t->isOn, stored == 1);
            EXPECT_EQ(world.KnobPosition(*t), stored == 1 ? KnobX : -KnobX);
            EXPECT_EQ(t->background->color, stored == 1 ? t->colorOn : Grey);
        }
        // Personalised ads switched off: locked for the life of the screen.
        EXPECT_EQ(ads.GameObject().GetComponent<Button>()->interactable, stored == 1);
        EXPECT_NEAR(ads.button->color.a, stored == 1 ? 1.0f : 75.0f / 255.0f, 1e-6f);
        // A refusal of data collection can be taken back here, so this switch stays usable for
        // both stored values, unlike the ads switch.
        EXPECT_TRUE(data.GameObject().GetComponent<Button>()->interactable);
    }
}

TEST(SettingsTogglesTest, ASecondTapFinishesTheFirstSlideAndTheActionsRun) {
    SettingsWorld world;
    ToggleButton& t = world.Switch();
    int on = 0, off = 0;
    t.onSwitchedOn.AddListener([&] { ++on; });
    t.onSwitchedOff.AddListener([&] { ++off; });
    t.GameObject().SetActive(true);
    world.Step();
    t.Switch();
    world.Seconds(0.1f);
    t.Switch(); // the first slide jumps to its end (+x), the second mirrors it back
    // The second slide is 0.25 s old and must lie strictly between the ends. Another 0.3 s brings
    // it to 0.55 s, past its end.
    world.Seconds(0.25f);
    EXPECT_GT(world.KnobPosition(t), -KnobX);
    EXPECT_LT(world.KnobPosition(t), KnobX);
    world.Seconds(0.3f);
    EXPECT_EQ(world.KnobPosition(t), -KnobX);
    EXPECT_EQ(t.background->color, Grey);
    // The cut-short slide still counts: two taps, one call to each listener.
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);
    EXPECT_FALSE(t.isOn);
}

TEST(SettingsTogglesTest, VibrationIsFeltWhenTurnedOnAndSilentWhenTurnedOff) {
    SettingsWorld world;
    UserConfig::SetVibration(false);
    auto& vibration = world.IconButton<ToggleVibration>();
    world.Step();
    EXPECT_EQ(vibration.ButtonImage->sprite, "icon_off");
    vibration.Toggle();
    EXPECT_TRUE(UserConfig::Vibration());
    EXPECT_EQ(vibration.ButtonImage->sprite, "icon_on");
    EXPECT_EQ(world.haptics.played.size(), 1u);
    EXPECT_EQ(world.haptics.played[0].kind, HapticKind::MediumImpact);
    vibration.Toggle();
    EXPECT_FALSE(UserConfig::Vibration());
    // Still the one pulse from switching on; switching off added none.
    EXPECT_EQ(world.haptics.played.size(), 1u);
}

TEST(SettingsTogglesTest, TheSoundButtonFlipsItsSettingAndReportsIt) {
    SettingsWorld world;
    // With vibration off, the tap on the sound button must leave the haptics recorder empty, which
    // is checked below.
    UserConfig::SetVibration(false);
    auto& sound = world.IconButton<ToggleSoundFX>();
    world.Step();
    EXPECT_EQ(sound.ButtonImage->sprite, "icon_on"); // on by default
    sound.Toggle();
    EXPECT_FALSE(UserConfig::SoundFX());
    EXPECT_EQ(sound.ButtonImage->sprite, "icon_off");
    EXPECT_TRUE(world.haptics.played.empty()) << "vibration is off";
    // The last part of the id is the state after the tap: sound was on, so the first tap reports
    // False.
    EXPECT_EQ(world.analytics.DesignIds(), std::vector<std::string>{"Toggle:SoundFX:False"});

    // Without its pictures the setting still flips, with an error line.
    sound.OFF.clear();
    // This tap turns sound on, so the cleared OFF name is not the one needed now, yet the missing
    // picture is still reported and the setting still changes.
    sound.Toggle();
    EXPECT_TRUE(UserConfig::SoundFX());
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"ToggleSoundFX"}));
}

TEST(SettingsTogglesTest, TheVersionShowsAndTheConsentRowHidesOutsideTheQuestion) {
    SettingsWorld world;
    SceneObject* label = world.Object("Version");
    // Inactive until versionTxt is set, so the component does not start without the text it has to
    // fill.
    label->SetActive(false);
    auto* text = label->AddComponent<Text>();
    label->AddComponent<SettingsVersionUI>()->versionTxt = text;
    SceneObject* row = world.Object("ConsentRow");
    row->AddComponent<HideIfNonUE>();
    label->SetActive(true);
    world.Step(2);
    EXPECT_EQ(text->text, "v" + std::string(AppInfo::Version()));
    EXPECT_NE(AppInfo::Version(), "0.0") << "the build names its version";
    EXPECT_FALSE(row->ActiveSelf()) << "no consent manager: the question does not apply";
}

} // namespace
} // namespace ps::test
