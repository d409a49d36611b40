/*
 * Brings up what a run needs, in order of dependence, and takes it down again. Start opens the
 * data folder, log and preference store, reads the content, then makes the engine and services and
 * loads the scene last. The session owns these objects, while the rest of the program reaches many
 * of them through static "current" pointers that Start sets and TearDown clears. Finish ends a run
 * that started: it saves, records the end and calls TearDown, which the destructor calls once
 * more.
 */
#include "app/GameSession.h"

#include "app/scene/SceneBuilder.h"
#include "app/ui/SavingNotice.h"
#include "devtools/DeveloperOptions.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"
#include "platform/core/ApplicationQuit.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/HapticsService.h"
#include "platform/services/OfflineWebClient.h"
#include "platform/services/SocialService.h"
#include "platform/services/StoreReviewService.h"
#include "platform/services/WebBrowserService.h"
#include "platform/services/WebService.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace ps {
namespace {

constexpr std::string_view LogFileName = "pairsiege.log";

// The clock's raw tick count, different from run to run; Start logs the seed it used.
std::uint64_t SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

GameSession::GameSession() = default;

GameSession::~GameSession() {
    TearDown();
}

// A false return leaves the steps already done in place. The destructor's TearDown undoes them, so
// it has to cope with members that were never made.
bool GameSession::Start(const RunOptions& options) {
    Log::SetConsoleLevel(options.logLevel);
    // The trace opens once the content is read; what is logged until then goes in first.
    if (!options.trace.empty()) Trace::KeepEarlyLines(true);

    // The folder comes first because the log file, the preference store and the analytics file all
    // take their paths from it.
    folder = DataFolder::Open(options.dataDir);
    if (!folder) return false; // the reason is logged
    DataFolder::SetCurrent(&*folder);
    if (folder->Writable())
        if (auto logPath = folder->PathOf(LogFileName)) logFileOpen = Log::OpenFile(logPath->string());

    store = PreferenceStore::OpenIn(*folder);
    PreferenceStore::SetCurrent(store.get());
    // Said once, here and on the screen; the saves that fail later stay quiet.
    SavingNotice::ForgetSaid();
    if (!folder->Writable())
        Log::Error("progress is not being saved: the data folder {} cannot be written ({}); this run keeps "
                   "everything in memory only",
                   folder->Root().string(), folder->WhyUnwritable());
    else if (!store->KeepsChanges())
        Log::Error("progress is not being saved: the preference store {} cannot be written; this run keeps "
                   "everything in memory only",
                   store->Path().string());

    ContentError error;
    std::vector<ContentError> warnings;
    // Only a missing document stops the start; warnings are logged and the run goes on with the
    // content.
    auto loaded = ContentLoader::LoadChecked(options.content, ContentSchema::Global(), error, &warnings);
    if (!loaded) {
        std::fprintf(stderr, "%s\n", error.Line().c_str());
        return false;
    }
    for (const ContentError& warning : warnings)
        Log::Warning("{}", warning.Line());
    content = std::move(*loaded);
    ContentReader gameSection(content, GameSettings::FileName);
    settings = GameSettings::Read(gameSection);

    if (!options.trace.empty()) {
        // Opened before the engine exists, so what the engine and scene record while they are set
        // up can reach the trace.
        traceOpen = Trace::Open(options.trace);
        if (!traceOpen) return false; // the reason is logged
    }

    // A given seed wins over the clock, 0 included, since value_or looks at presence and not at
    // the value.
    seed = options.seed.value_or(SeedFromClock());
    engine = std::make_unique<Engine>(seed);
    // Applied before the scene loads, so its objects come to life under the content's frame rate,
    // fixed step and default ease.
    engine->GetTime().targetFrameRate = settings.targetFrameRate;
    engine->GetTime().fixedDeltaTime = settings.fixedDeltaTime;
    engine->GetSystem<TweenSystem>().SetDefaultEase(settings.defaultEase);

    haptics.SetLightAmplitude(settings.lightAmplitude);
    haptics.SetMediumAmplitude(settings.mediumAmplitude);
    haptics.SetHeavyAmplitude(settings.heavyAmplitude);
    HapticsService::SetCurrent(&haptics);
    // The services have to be current before the scene is loaded below, as its components may ask
    // for them from the start.
    StartServices(options);

    if (Trace::Enabled()) {
        Trace::Record(
            "run_start",
            {{"seed", seed}, {"content", content.Source().string()}, {"dataDir", folder->Root().string()}});
    }
    Log::Info("seed {} (replay with --seed {}), content {}, data folder {}", seed, seed,
              content.Source().string(), folder->Root().string());

    DeveloperOptions::Register(); // the developer options panel's page of the game
    builder = std::make_unique<SceneBuilder>(content);
    // The lambda holds a bare pointer to the builder, so the builder must outlive the engine and
    // its scene; TearDown frees the two in that order.
    engine->GetScene().SetBuilder([b = builder.get()](Scene& scene) { b->Build(scene); });
    engine->GetScene().Load();
    return true;
}

void GameSession::Finish(std::uint64_t frames, double gameSeconds) {
    // The last moment the scene's objects exist: what they keep only in memory is saved now.
    ApplicationQuit::OnApplicationQuit.Raise();
    // The scene goes first: its components may still write preferences as they are destroyed.
    engine.reset();
    // Saved after the engine is gone, so the store also holds what components wrote while being
    // destroyed.
    if (store) store->Save();
    Log::Info("run ended after {} frames, {:.3f} s of game time", frames, gameSeconds);
    // Recorded before TearDown, which closes the trace.
    if (Trace::Enabled()) Trace::Record("run_end", {{"frames", frames}, {"gameSeconds", gameSeconds}});
    TearDown();
}

// Needs the data folder to be open, for the events path. A headless run gets the offline web
// client, the windowed one the device's; the other services are the same in both.
void GameSession::StartServices(const RunOptions& options) {
    if (options.headless) {
        web = std::make_unique<OfflineWebClient>();
        browser = std::make_unique<DeviceWebBrowser>(false);
    } else {
        web = std::make_unique<DeviceWebClient>();
        browser = std::make_unique<DeviceWebBrowser>(true);
    }
    WebService::SetCurrent(web.get());
    WebBrowserService::SetCurrent(browser.get());
    auto eventsFile = folder->PathOf(EventFileAnalytics::FileName);
    // A folder that takes no files has been reported once; the events then go to the log only.
    analytics = eventsFile && folder->Writable() ? std::make_unique<EventFileAnalytics>(*eventsFile)
                                                 : std::make_unique<EventFileAnalytics>();
    AnalyticsService::SetCurrent(analytics.get());
    AttributionService::SetCurrent(&attribution);
    StoreReviewService::SetCurrent(&review);
    SocialService::SetCurrent(&social);
}

// May run twice, from Finish and then from the destructor: resetting an empty pointer does
// nothing, and the flags and null checks keep the log, trace, store and folder from being closed
// again.
void GameSession::TearDown() {
    // The engine goes first, while the services, store and folder its objects may use still exist.
    engine.reset();
    builder.reset();
    // The current pointers are cleared before the objects behind them are freed, so none is left
    // pointing at a dead service.
    HapticsService::SetCurrent(nullptr);
    WebService::SetCurrent(nullptr);
    WebBrowserService::SetCurrent(nullptr);
    AnalyticsService::SetCurrent(nullptr);
    AttributionService::SetCurrent(nullptr);
    StoreReviewService::SetCurrent(nullptr);
    SocialService::SetCurrent(nullptr);
    web.reset(); // waits for a request in flight
    browser.reset();
    analytics.reset();
    if (store) {
        PreferenceStore::SetCurrent(nullptr);
        store.reset();
    }
    if (traceOpen) {
        Trace::Close();
        traceOpen = false;
    }
    Trace::KeepEarlyLines(false); // a start that stopped before the trace opened
    // Closed after the services, store and trace, so lines they log while closing can still reach
    // the file.
    if (logFileOpen) {
        Log::CloseFile();
        logFileOpen = false;
    }
    // Last, since the parts released above were opened from paths inside this folder.
    if (folder) {
        DataFolder::SetCurrent(nullptr);
        folder.reset();
    }
}

} // namespace ps
