/*
 * Builds the consent dialog's objects in code and wires its three buttons. Accept and reject go
 * through the GDPR_PopUpScripts on the dialog's layer, which is given the answer first and told to
 * apply it second. Learn more goes through the GDPRManager, looked up at the press, and its result
 * is handed to a BrowserNote on the same layer.
 */
#include "app/ui/ConsentDialog.h"

#include "app/ui/BrowserNote.h"
#include "app/ui/ScreenParts.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/GDPRManager.h"
#include "services/GDPR_PopUpScripts.h"

namespace ps {
namespace {

constexpr Color Card = ScreenParts::DialogCard;
constexpr Color Ink = ScreenParts::DialogInk;
constexpr Color Soft = ScreenParts::DialogSoft;

} // namespace

SceneObject& ConsentDialog::Build(Scene& scene, Transform& parent) {
    const ScreenParts::Dialog parts =
        ScreenParts::ModalCard(scene, "UI_GDPR", parent, "ConsentCard", {920, 1040}, 0.62f);
    SceneObject& dialog = *parts.layer;
    auto* controls = dialog.AddComponent<GDPR_PopUpScripts>();
    Transform& t = parts.card->GetTransform();
    ScreenParts::Label(scene, "ConsentTitle", t, {0.5f, 1}, {840, 110}, {0, -95}, "Your privacy", 66, Ink);
    ScreenParts::Label(scene, "ConsentText", t, {0.5f, 1}, {820, 420}, {0, -370},
                       // The settings let usage data be switched either way, but personalised
                       // ads only off: the text promises no more than that.
                       "Pair Siege is free thanks to ads. With your permission we show ads picked for you "
                       "and collect anonymous usage data to make the game better. In the settings you can "
                       "turn usage data on or off at any time, and turn personalised ads off.",
                       38, Soft);

    // The buttons stack up from the card's bottom edge at 60, 175 and 330. Those steps of 115 and
    // 155 exceed the 105 and 130 that neighbouring half heights add up to, so a taller button
    // needs its neighbours moved.
    Button& accept = ScreenParts::MakeButton(scene, AcceptButtonName, t, {0.5f, 0}, {700, 140}, {0, 330},
                                             "ACCEPT ALL", Color::Hex(0x3DAE5B), Color::White());
    Button& reject = ScreenParts::MakeButton(scene, RejectButtonName, t, {0.5f, 0}, {700, 120}, {0, 175},
                                             "REJECT ALL", Color::Hex(0x59627A), Color::White());
    Button& more = ScreenParts::MakeButton(scene, LearnMoreButtonName, t, {0.5f, 0}, {420, 90}, {0, 60},
                                           "Learn more", Card, Soft);
    Ref<GDPR_PopUpScripts> popUp(controls);
    accept.onClick.AddListener([popUp] {
        if (!popUp) return;
        popUp->AcceptAll();
        popUp->ApplyConsent();
    });
    reject.onClick.AddListener([popUp] {
        if (!popUp) return;
        popUp->RejectAll();
        popUp->ApplyConsent();
    });
    // Under the card, a word when no browser could show the page.
    auto* browserNote = dialog.AddComponent<BrowserNote>();
    Text& noteText =
        ScreenParts::Label(scene, "BrowserNote", t, {0.5f, 0}, {900, 150}, {0, -110}, "", 34, Ink);
    // The message ends with the page's full address, which can outrun one line of 900.
    noteText.wrap = true;
    noteText.GameObject().SetActive(false);
    browserNote->note = &noteText;
    more.onClick.AddListener([note = Ref<BrowserNote>(browserNote)] {
        GDPRManager* manager = GDPRManager::Instance();
        if (!manager) return;
        // False makes Watch show the note at once; true leaves BrowserNote::Update to see how the
        // opening ends.
        const bool handedOver = manager->LearnMore();
        if (note) note->Watch(manager->privacyPolicyUrl, handedOver);
    });
    return dialog;
}

} // namespace ps
