/*
 * Builds the settings card and the button that opens it, and wires each control to the component
 * behind its setting. Build defines the on and off pictures, then fills the card from the top
 * down: three rows with icon buttons, a group of consent rows with switches, the version and the
 * close button. A press on an icon button goes straight to its toggle component; a press on a
 * switch goes to ToggleButton, whose on and off events carry the answer to GDPRManager. Opening
 * and closing only switch the card's layer on and off, so the card is built once.
 */
#include "app/ui/SettingsScreen.h"

#include "app/ui/ScreenParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/HideIfNonUE.h"
#include "screens/SettingsVersionUI.h"
#include "screens/ToggleButton.h"
#include "screens/ToggleCustomAds.h"
#include "screens/ToggleDataCollection.h"
#include "screens/ToggleSoundAmbient.h"
#include "screens/ToggleSoundFX.h"
#include "screens/ToggleVibration.h"
#include "services/GDPRManager.h"

namespace ps {
namespace {

constexpr Vec2 Centre = ScreenParts::Centre;
constexpr Color Ink = ScreenParts::DialogInk;
constexpr Color Soft = ScreenParts::DialogSoft;
constexpr Color Off = Color::Hex(0x4A5268);
constexpr Color On = Color::Hex(0x3DAE5B);
// Keys into the sprite library: DefinePictures stores the recipes under them, and the icon buttons
// refer to the pictures by these names alone.
constexpr const char* OnPicture = "setting_on";
constexpr const char* OffPicture = "setting_off";

// A setting's two pictures: a white check mark's dot on green when on, an empty grey ring when off.
void DefinePictures(SpriteLibrary& library) {
    ProceduralPicture::Recipe on;
    on.drawing = ProceduralPicture::Drawing::Dot;
    on.ground = On;
    on.frame = Color(1, 1, 1, 0.9f);
    on.inkScale = 0.45f;
    library.Define(OnPicture, on);
    ProceduralPicture::Recipe off;
    off.drawing = ProceduralPicture::Drawing::None;
    off.ground = Off;
    off.frame = Color(1, 1, 1, 0.35f);
    library.Define(OffPicture, off);
}

// A row of the card: its words on the left, its control on the right, `y` below the card's top.
Transform& Row(Scene& scene, const std::string& name, Transform& card, float y, const std::string& words) {
    // The pivot is the row's middle, so `y` runs to its centre: the row at 250 covers 185 to 315
    // and the next, at 400, starts at 335, which leaves 20 units between them. A taller row needs
    // wider steps in Build.
    SceneObject& row = ScreenParts::Element(scene, name, card, {0.5f, 1}, {0.5f, 0.5f}, {800, 130}, {0, -y});
    ScreenParts::Label(scene, name + "Words", row.GetTransform(), {0, 0.5f}, {540, 120}, {270, 0}, words, 46,
                       Ink, TextAnchor::MiddleLeft);
    return row.GetTransform();
}

// T is any component with ButtonImage, ON, OFF and Toggle(); they are matched by name when the
// template is instantiated. The button's own caption is empty, and the picture laid on it shows
// the state.
template <class T> void IconButton(Scene& scene, const std::string& name, Transform& row) {
    // The toggle gives the press its haptic (vibration turned off: none), so the button has none.
    Button& button = ScreenParts::MakeButton(scene, name, row, {1, 0.5f}, {120, 120}, {-70, 0}, "", Off, Ink,
                                             ScreenParts::Feel::Plain);
    Image& icon = ScreenParts::Picture(scene, name + "Icon", button.GameObject().GetTransform(), Centre,
                                       Centre, {96, 96}, {0, 4}, Color::White(), OffPicture);
    auto* toggle = button.GameObject().AddComponent<T>();
    toggle->ButtonImage = &icon;
    toggle->ON = OnPicture;
    toggle->OFF = OffPicture;
    // The listener holds a Ref and tests it at each press, so a toggle that is gone is skipped
    // instead of being reached through a dangling pointer.
    button.onClick.AddListener([t = Ref<T>(toggle)] {
        if (t) t->Toggle();
    });
}

// The track is itself the button and carries the ToggleButton, so one object takes the press and
// holds the state. The caller hangs its on and off events on the returned toggle.
ToggleButton& Switch(Scene& scene, const std::string& name, Transform& row) {
    Image& back = ScreenParts::Rect(scene, name, row, {1, 0.5f}, {1, 0.5f}, {190, 96}, {-10, 0}, Off);
    // The radius is half the track's height of 96, which makes both ends half circles.
    back.sprite = "RoundedRect:48";
    Button* button = back.GameObject().AddComponent<Button>();
    // The knob starts on the left, the off side. Its centre 47 left of the middle puts its edge at
    // 87 of the track's 95 units, a margin of 8, the same as above and below it (96 less 80,
    // halved).
    Image& knob = ScreenParts::Picture(scene, name + "Knob", back.GetTransform(), Centre, Centre, {80, 80},
                                       {-47, 0}, Color::White(), "Circle");
    auto* toggle = back.GameObject().AddComponent<ToggleButton>();
    toggle->background = &back;
    toggle->button = &knob;
    toggle->colorOn = On;
    toggle->animationDuration = 0.25f;
    button->onClick.AddListener([t = Ref<ToggleButton>(toggle)] {
        if (t) t->Switch();
    });
    return *toggle;
}

} // namespace

SceneObject& SettingsScreen::Build(Scene& scene, Transform& menuView, Transform& canvas) {
    DefinePictures(scene.GetEngine().GetSystem<SpriteLibrary>());

    // The layer: a dim that takes every press, the card on it.
    const ScreenParts::Dialog parts =
        ScreenParts::ModalCard(scene, "SettingsLayer", canvas, "SettingsCard", {900, 1260}, 0.6f);
    SceneObject& layer = *parts.layer;
    Transform& t = parts.card->GetTransform();
    ScreenParts::Label(scene, "SettingsTitle", t, {0.5f, 1}, {800, 120}, {0, -90}, "SETTINGS", 70, Ink);

    IconButton<ToggleSoundFX>(scene, "SoundFXButton", Row(scene, "SoundFXRow", t, 250, "Sound effects"));
    IconButton<ToggleSoundAmbient>(scene, "AmbientButton", Row(scene, "AmbientRow", t, 400, "Ambient sound"));
    IconButton<ToggleVibration>(scene, "VibrationButton", Row(scene, "VibrationRow", t, 550, "Vibration"));

    // The consent choices, while the consent question applies to the player.
    SceneObject& consent =
        ScreenParts::Element(scene, "ConsentRows", t, {0.5f, 1}, {0.5f, 1}, {800, 320}, {0, -630});
    // Sits on the group and not on each row, so the two consent rows share one condition. Rows
    // inside it count `y` from the group's top, 630 below the card's: 80 and 230 here are 710 and
    // 860 on the card.
    consent.AddComponent<HideIfNonUE>();
    Transform& c = consent.GetTransform();
    ToggleButton& ads =
        Switch(scene, "CustomAdsSwitch", Row(scene, "CustomAdsRow", c, 80, "Personalised ads"));
    ads.GameObject().AddComponent<ToggleCustomAds>()->toggle = &ads;
    // The manager is looked up at each press, so it need not exist yet when the card is built.
    ads.onSwitchedOn.AddListener([] {
        if (GDPRManager* m = GDPRManager::Instance()) m->SetCustomAds(true);
    });
    ads.onSwitchedOff.AddListener([] {
        if (GDPRManager* m = GDPRManager::Instance()) m->RejectCustomAds();
    });
    ToggleButton& data =
        Switch(scene, "DataCollectionSwitch", Row(scene, "DataCollectionRow", c, 230, "Usage data"));
    data.GameObject().AddComponent<ToggleDataCollection>()->toggle = &data;
    // The answer is stored and sending follows it at once (the consent manager applies it).
    data.onSwitchedOn.AddListener([] {
        // With no manager the analytics service is told directly, so the switch still governs the
        // sending of events.
        if (GDPRManager* m = GDPRManager::Instance())
            m->AcceptDataCollection();
        else
            AnalyticsService::Current().SetEventSubmission(true);
    });
    data.onSwitchedOff.AddListener([] {
        if (GDPRManager* m = GDPRManager::Instance())
            m->RejectDataCollection();
        else
            AnalyticsService::Current().SetEventSubmission(false);
    });

    Text& version = ScreenParts::Label(scene, "Version", t, {0.5f, 0}, {600, 60}, {0, 220}, "", 34, Soft);
    version.GameObject().AddComponent<SettingsVersionUI>()->versionTxt = &version;
    Button& close = ScreenParts::MakeButton(scene, CloseButtonName, t, {0.5f, 0}, {520, 130}, {0, 110},
                                            "CLOSE", Color::Hex(0x59627A), Color::White());
    // The whole layer goes off, not just the card: the dim takes every press and would go on
    // blocking the title screen.
    close.onClick.AddListener([l = Ref<SceneObject>(&layer)] {
        if (SceneObject* o = l.Get()) o->SetActive(false);
    });

    Button& open = ScreenParts::MakeButton(scene, OpenButtonName, menuView, {1, 1}, {130, 130}, {-90, -90},
                                           "", Color::Hex(0x3A4258), Color::White());
    ScreenParts::Label(scene, "SettingsButtonGlyph", open.GameObject().GetTransform(), Centre, {120, 120},
                       {0, 4}, "\u2699", 84, Color::White());
    open.onClick.AddListener([l = Ref<SceneObject>(&layer)] {
        if (SceneObject* o = l.Get()) o->SetActive(true);
    });
    return layer;
}

} // namespace ps
