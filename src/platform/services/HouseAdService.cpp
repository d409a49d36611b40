/*
 * Plays an ad network inside the game: loads, displays and closes are callbacks timed on a queue.
 * Later queues a callback with a due time, and Tick, driven by HouseAdPump at the start of a
 * frame, runs those that are due and then refreshes the overlay and the banners. An interstitial
 * or rewarded unit goes from Empty to Loading to Ready, and back to Empty when shown; a single
 * slot holds the ad on screen. InitializeSdk has to complete before a load comes due, or that load
 * fails. Attach ties this state to the current engine and Detach clears it.
 */
#include "platform/services/HouseAdService.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ps {

// Ties the service to one engine: its frames deliver the service's notifications. When the
// engine goes, so does everything the service had loaded or shown in it.
class HouseAdPump final : public EngineSystem {
  public:
    explicit HouseAdPump(Engine&) {}
    ~HouseAdPump() override {
        // The service and the pump point at each other, so whichever is destroyed first clears the
        // other's pointer.
        if (service) service->Detach(*this);
    }
    int Order() const override { return -100; } // before the input reaches the overlay
    void OnFrameStart() override {
        if (service) service->Tick();
    }
    HouseAdService* service = nullptr;
};

namespace {

// Above every canvas of the game.
constexpr int OverlaySortOrder = 1000;
// Below OverlaySortOrder, so a full-screen ad covers the banner as well.
constexpr int BannerSortOrder = 900;
constexpr Color Dim{0.02f, 0.03f, 0.06f, 0.92f};
constexpr Color Card{0.16f, 0.2f, 0.31f, 1};
constexpr Color Gold{0.95f, 0.76f, 0.31f, 1};
constexpr Color Ink{0.96f, 0.97f, 0.98f, 1};
constexpr Color Soft{0.72f, 0.75f, 0.84f, 1};

// The pivot is the element's centre, so position is the offset of that centre from the anchor. The
// title, anchored to the card's top with y -120 and 140 high, spans 50 to 190 units below the top
// edge.
SceneObject& Element(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size,
                     Vec2 position) {
    SceneObject* o = scene.CreateObject(name, &parent);
    RectTransform::Of(*o).Place(anchor, {0.5f, 0.5f}, size, position);
    return *o;
}

Text& Label(Scene& scene, const char* name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 position,
            const std::string& words, float fontSize, const Color& color) {
    Text* t = Element(scene, name, parent, anchor, size, position).AddComponent<Text>();
    t->text = words;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    // Lets a press on a caption go through to the button face beneath it.
    t->raycastTarget = false;
    return *t;
}

SceneObject& OverlayRoot(Scene& scene, const char* name, int sortOrder) {
    SceneObject* root = scene.CreateObject(name);
    RectTransform::Of(*root);
    root->AddComponent<Canvas>()->SetSortOrder(sortOrder);
    // Scene loads leave the root alone, so an ad's overlay stays until CloseShowing destroys it.
    DontDestroyOnLoad(root);
    return *root;
}

} // namespace

HouseAdService::~HouseAdService() {
    if (pump) pump->service = nullptr;
}

bool HouseAdService::IsWellFormedSdkKey(const std::string& key) {
    // The length is tested first, so an empty key is simply not well formed. The characters are
    // taken as unsigned char because isalnum is undefined for negative values.
    return key.size() == SdkKeyLength && std::all_of(key.begin(), key.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_';
           });
}

void HouseAdService::SetSdkKey(const std::string& key) {
    const bool before = hasKey;
    hasKey = IsWellFormedSdkKey(key);
    // The first call reports; later ones do so only when the verdict changes, so setting the same
    // key again stays quiet.
    if (keyReported && before == hasKey) return;
    keyReported = true;
    // The key itself stays out of the log. Without one (the desktop's usual case) the house ads run.
    if (key.empty())
        Log::Info("ads: no SDK key set; house ads only");
    else if (!hasKey)
        Log::Warning("ads: the SDK key is not of the expected form ({} characters)", key.size());
}

double HouseAdService::Now() const {
    // Unscaled time keeps countdowns and loads running while the game's time scale is zero.
    return Time::UnscaledTimeAsDouble();
}

bool HouseAdService::Attach() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return false;
    HouseAdPump& current = engine->GetSystem<HouseAdPump>();
    if (pump != &current) {
        // The former pump lets go first; otherwise two engines could tick the same service.
        if (pump) pump->service = nullptr;
        pump = &current;
        current.service = this;
    }
    return true;
}

void HouseAdService::Detach(HouseAdPump& gone) {
    if (pump != &gone) return;
    // The engine's objects and clock are gone with it: start again in the next one.
    pump = nullptr;
    // The next engine needs its own InitializeSdk and fresh loads. Settings, consent and the key's
    // verdict are kept.
    initializing = initializedDone = false;
    interstitials.clear();
    rewardeds.clear();
    banners.clear();
    showing.reset();
    pending.clear();
}

void HouseAdService::Later(float seconds, std::function<void()> what) {
    if (!Attach()) return;
    // A negative delay counts as zero, and a zero delay is due at the next Tick, since only
    // entries with due > now are kept back.
    pending.push_back({Now() + std::max(0.0f, seconds), std::move(what)});
}

void HouseAdService::Tick() {
    const double now = Now();
    // Calls made by a notification's handler wait for a later frame, as with a real service.
    std::vector<Pending> due;
    // Both groups keep the order in which they were queued. At now = 10.0, entries due at 9.8,
    // 10.5 and 10.0 leave 10.5 waiting and run 9.8, then 10.0.
    auto split = std::stable_partition(pending.begin(), pending.end(),
                                       [now](const Pending& p) { return p.due > now; });
    std::move(split, pending.end(), std::back_inserter(due));
    // Erased before anything runs, because a callback may call Later and grow pending.
    pending.erase(split, pending.end());
    for (Pending& p : due)
        p.run();
    // Comes after the callbacks, so an ad that one of them has just shown gets its countdown text
    // in the same frame.
    if (showing) UpdateOverlay(*showing);
    for (auto& [unit, banner] : banners)
        UpdateBanner(banner);
}

void HouseAdService::InitializeSdk() {
    // Repeated calls during or after the start are ignored, so one start raises the notification
    // once.
    if (initializedDone || initializing) return;
    initializing = true;
    Later(settings.initializeSeconds, [this] {
        initializing = false;
        // Set before the notification, so a handler that asks IsInitialized gets true.
        initializedDone = true;
        Log::Info("ads: house ads ready");
        initialized.Raise(AdServiceConfiguration{settings.consentDialogApplies});
    });
}

void HouseAdService::Load(Kind kind, const std::string& unit) {
    auto& units = UnitsOf(kind);
    // A unit not seen before is entered here as Empty, the enum's first value.
    UnitState& state = units[unit];
    if (state != UnitState::Empty) return; // already loading or loaded
    state = UnitState::Loading;
    Later(settings.loadSeconds, [this, kind, unit] {
        auto& all = UnitsOf(kind);
        auto it = all.find(unit);
        // The unit is looked up afresh when the load comes due, and only one still Loading may
        // finish.
        if (it == all.end() || it->second != UnitState::Loading) return;
        // Initialisation is checked when the load comes due, not when it is asked for. With the
        // default times, a load requested right after InitializeSdk succeeds: the start is due at
        // 0.5 s and the load at 1.5 s.
        if (unit.empty() || !initializedDone) {
            // Emptied before the notification, so its handler can ask for the unit again at once.
            it->second = UnitState::Empty;
            EventsOf(kind).loadFailed.Raise(unit);
            return;
        }
        it->second = UnitState::Ready;
        EventsOf(kind).loaded.Raise(unit);
    });
}

bool HouseAdService::IsReady(Kind kind, const std::string& unit) const {
    const auto& units = kind == Kind::Interstitial ? interstitials : rewardeds;
    // Uses find, so asking about an unknown unit adds no entry.
    auto it = units.find(unit);
    return it != units.end() && it->second == UnitState::Ready;
}

void HouseAdService::Show(Kind kind, const std::string& unit) {
    auto& units = UnitsOf(kind);
    auto it = units.find(unit);
    const bool ready = it != units.end() && it->second == UnitState::Ready;
    // One full-screen ad at a time. A refusal leaves the unit's state untouched, so an ad that was
    // ready can still be shown later.
    if (!ready || showing || !Attach()) {
        Later(0, [this, kind, unit] { EventsOf(kind).displayFailed.Raise(unit); });
        return;
    }
    it->second = UnitState::Empty; // an ad is shown once
    showing = Showing{};           // not emplace(): clang 14 cannot default-construct a nested class there
    showing->kind = kind;
    showing->unit = unit;
    showing->shownAt = Now();
    BuildOverlay(*showing);
    if (Trace::Enabled())
        Trace::Record("ad_shown",
                      {{"kind", kind == Kind::Interstitial ? "interstitial" : "rewarded"}, {"unit", unit}});
    // Queued now, ahead of anything CloseShowing adds, so even a very quick close reports hidden
    // after these two.
    Later(0, [this, kind, unit] {
        EventsOf(kind).displayed.Raise(unit);
        EventsOf(kind).revenuePaid.Raise(unit);
    });
}

// Builds the tree once per ad and stores in the Showing the parts that UpdateOverlay changes
// later: timer, progress bar, button and caption.
void HouseAdService::BuildOverlay(Showing& ad) {
    Scene& scene = Engine::Current().GetScene();
    SceneObject& root = OverlayRoot(scene, "HouseAd", OverlaySortOrder);
    ad.root = &root;

    // The dim covers the whole screen and takes every press, so nothing under the ad is reached.
    SceneObject* dimObject = scene.CreateObject("HouseAdDim", &root.GetTransform());
    RectTransform::Of(*dimObject).Stretch();
    dimObject->AddComponent<Image>()->color = Dim;

    Image* card = Element(scene, "HouseAdCard", dimObject->GetTransform(), {0.5f, 0.5f}, {900, 1300}, {0, 0})
                      .AddComponent<Image>();
    card->color = Card;
    card->sprite = "RoundedRect:40";
    Transform& t = card->GetTransform();
    const bool rewarded = ad.kind == Kind::Rewarded;
    Label(scene, "HouseAdTitle", t, {0.5f, 1}, {820, 140}, {0, -120}, settings.title, 96, Gold);
    Label(scene, "HouseAdPitch", t, {0.5f, 0.5f}, {800, 360}, {0, 160},
          rewarded ? settings.rewardedPitch : settings.interstitialPitch, 52, Ink);
    // Consent is read while building; a later change shows on the next ad.
    Label(scene, "HouseAdSmallPrint", t, {0.5f, 0}, {800, 60}, {0, 50},
          hasUserConsent ? "Ad chosen for you" : "Ad not personalised", 30, Soft);
    ad.timer = &Label(scene, "HouseAdTimer", t, {0.5f, 0.5f}, {800, 90}, {0, -120}, "", 48, Soft);

    if (rewarded) {
        Image* track =
            Element(scene, "HouseAdTrack", t, {0.5f, 0.5f}, {760, 28}, {0, -210}).AddComponent<Image>();
        track->color = Color(0, 0, 0, 0.35f);
        track->raycastTarget = false;
        // Lies over the track at the same size and is revealed by its fill amount: 3 s into a 15 s
        // video it is 0.2, or 152 of 760 units.
        Image* bar = Element(scene, "HouseAdProgress", track->GetTransform(), {0.5f, 0.5f}, {760, 28}, {0, 0})
                         .AddComponent<Image>();
        bar->color = Gold;
        bar->type = Image::Type::Filled;
        bar->fillMethod = Image::FillMethod::Horizontal;
        bar->SetFillAmount(0);
        bar->raycastTarget = false;
        ad.progress = bar;
    }

    // A rewarded ad's button skips it (no reward) until the reward is earned, then closes it; its
    // name says which, so whoever presses by name knows what the press does.
    Image* face =
        Element(scene, rewarded ? SkipButtonName : CloseButtonName, t, {0.5f, 0}, {620, 150}, {0, 230})
            .AddComponent<Image>();
    face->color = rewarded ? Color(0.35f, 0.38f, 0.48f, 1) : Color(0.24f, 0.68f, 0.36f, 1);
    face->sprite = "RoundedRect:30";
    Button* close = face->GameObject().AddComponent<Button>();
    close->targetGraphic = face;
    // A rewarded ad can be skipped from the start, while an interstitial's button stays locked
    // until UpdateOverlay finds the countdown over.
    close->interactable = rewarded;
    ad.close = close;
    ad.closeCaption = &Label(scene, "AdCloseButtonText", face->GetTransform(), {0.5f, 0.5f}, {620, 150},
                             {0, 0}, rewarded ? "Skip (no reward)" : "Close", 54, Ink);
    close->onClick.AddListener([this] {
        // Tests interactable itself, so a click raised during the countdown leaves the ad open.
        if (showing && showing->close && showing->close->interactable) CloseShowing();
    });
}

void HouseAdService::UpdateOverlay(Showing& ad) {
    const double elapsed = Now() - ad.shownAt;
    if (ad.kind == Kind::Interstitial) {
        // Rounded up for display: 1.2 s into a 5 s countdown 3.8 is left and the text says 4. At
        // exactly zero the text disappears and the button unlocks.
        const double left = settings.interstitialCloseSeconds - elapsed;
        if (Text* t = ad.timer.Get())
            t->text = left > 0 ? fmt::format("Close in {}", int(std::ceil(left))) : "";
        if (Button* b = ad.close.Get()) b->interactable = left <= 0;
        return;
    }
    const double left = settings.rewardedSeconds - elapsed;
    // A video length of zero counts as fully watched, which also avoids the division.
    if (Image* bar = ad.progress.Get())
        bar->SetFillAmount(settings.rewardedSeconds > 0 ? float(elapsed / settings.rewardedSeconds) : 1.0f);
    if (Text* t = ad.timer.Get())
        t->text = left > 0 ? fmt::format("Reward in {}", int(std::ceil(left))) : "Reward earned!";
    // The flag limits the reward to once per ad, although this branch is reached on every later
    // frame. Raising it directly is fine here because Tick already runs at the start of a frame.
    if (left <= 0 && !ad.rewarded) {
        ad.rewarded = true;
        if (Text* c = ad.closeCaption.Get()) c->text = "Close";
        if (Button* b = ad.close.Get()) b->GameObject().name = CloseButtonName;
        rewardedEvents.rewardReceived.Raise(ad.unit);
    }
}

void HouseAdService::CloseShowing() {
    if (!showing) return;
    // Copied first, because the reset below destroys the Showing that holds them.
    const Kind kind = showing->kind;
    const std::string unit = showing->unit;
    if (SceneObject* root = showing->root.Get()) Destroy(root);
    showing.reset();
    Later(0, [this, kind, unit] { EventsOf(kind).hidden.Raise(unit); });
}

void HouseAdService::CreateBanner(const std::string& unit, BannerPosition position) {
    // Makes the record on first use, so the colour can be set before the load finishes.
    Banner& banner = banners[unit];
    banner.position = position;
    if (banner.loaded) return;
    Later(settings.loadSeconds, [this, unit] {
        auto it = banners.find(unit);
        if (it == banners.end()) return;
        if (unit.empty() || !initializedDone) {
            // Erased before the notification, so a handler may create the banner anew. The unit
            // passed on is the callback's own copy, not the erased key.
            banners.erase(it);
            bannerEvents.loadFailed.Raise(unit);
            return;
        }
        it->second.loaded = true;
        bannerEvents.loaded.Raise(unit);
    });
}

void HouseAdService::SetBannerBackgroundColor(const std::string& unit, const Color& color) {
    auto it = banners.find(unit);
    if (it == banners.end()) return;
    it->second.color = color;
    // The stored colour serves a strip not built yet; this recolours one that exists.
    if (Image* strip = it->second.strip.Get()) strip->color = color;
}

void HouseAdService::ShowBanner(const std::string& unit) {
    auto it = banners.find(unit);
    // A show before the load has finished is ignored, not remembered, so the caller has to wait
    // for loaded.
    if (it == banners.end() || !it->second.loaded || !Attach()) return;
    Banner& banner = it->second;
    banner.shown = true;
    // Objects are built on the first show; HideBanner only deactivates them, and later shows reuse
    // them.
    if (!banner.root) {
        Scene& scene = Engine::Current().GetScene();
        SceneObject& root = OverlayRoot(scene, "HouseBanner", BannerSortOrder);
        banner.root = &root;
        SceneObject* stripObject = scene.CreateObject("HouseBannerStrip", &root.GetTransform());
        Image* strip = stripObject->AddComponent<Image>();
        strip->color = banner.color;
        strip->raycastTarget = false;
        banner.strip = strip;
        Text* words =
            scene.CreateObject("HouseBannerText", &stripObject->GetTransform())->AddComponent<Text>();
        RectTransform::Of(words->GameObject()).Stretch();
        words->text = settings.bannerPitch;
        words->fontSize = 40;
        words->color = Ink;
        words->alignment = TextAnchor::MiddleCenter;
        words->raycastTarget = false;
    }
    banner.root->SetActive(true);
    // Laid out at once rather than at the next Tick, which also catches a scale change that
    // happened while the banner was hidden.
    UpdateBanner(banner);
}

void HouseAdService::HideBanner(const std::string& unit) {
    auto it = banners.find(unit);
    if (it == banners.end()) return;
    it->second.shown = false;
    if (SceneObject* root = it->second.root.Get()) root->SetActive(false);
}

bool HouseAdService::IsBannerShown() const {
    return std::any_of(banners.begin(), banners.end(), [](const auto& b) { return b.second.shown; });
}

void HouseAdService::UpdateBanner(Banner& banner) {
    Image* strip = banner.strip.Get();
    if (!strip || !banner.shown) return;
    // A fixed height in pixels, whatever the window's size.
    Canvas* canvas = RectTransform::Of(strip->GameObject()).GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Converts pixels to canvas units: 100 pixels at a scale factor of 2 give 50 units. A scale of
    // zero or less is treated as 1.
    const float height = settings.bannerHeightPixels / (scale > 0 ? scale : 1.0f);
    // Laid out again only when the window's scale changed it.
    if (height == banner.laidOutHeight) return;
    banner.laidOutHeight = height;
    const bool bottom = banner.position == BannerPosition::BottomCenter;
    RectTransform& rect = RectTransform::Of(strip->GameObject());
    // The anchors span the full width, so a width delta of 0 means as wide as the canvas. The
    // pivot sits on the same edge, so the strip grows inwards from it.
    rect.SetAnchors({0, bottom ? 0.0f : 1.0f}, {1, bottom ? 0.0f : 1.0f});
    rect.SetPivot({0.5f, bottom ? 0.0f : 1.0f});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, 0});
}

} // namespace ps
