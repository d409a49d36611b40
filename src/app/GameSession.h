#pragma once
// One run of the game and everything it owns: the data folder, the log file, the preference
// store, the content, the trace, the platform's services (haptics, web, browser, analytics,
// attribution, store review, social) and the engine with its scene. A headless run never reaches
// the network and opens no browser.
#include "app/RunOptions.h"
#include "app/content/GameSettings.h"
#include "platform/content/ContentDocument.h"
#include "platform/services/DesktopAttribution.h"
#include "platform/services/DesktopSocialClient.h"
#include "platform/services/DesktopStoreReview.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/EventFileAnalytics.h"
#include "platform/services/IWebBrowser.h"
#include "platform/services/IWebClient.h"
#include "platform/store/DataFolder.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ps {

class Engine;
class PreferenceStore;
class SceneBuilder;

class GameSession {
  public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Data folder, log file, store, content (validated), trace, seed, scene. False when the
    // run cannot start; the reason is then already on stderr, as one line.
    bool Start(const RunOptions& options);

    // The scene torn down, the store flushed, run_end traced and the trace closed.
    void Finish(std::uint64_t frames, double gameSeconds);

    Engine& GetEngine() { return *engine; }
    const GameSettings& Settings() const { return settings; }
    std::uint64_t Seed() const { return seed; }

  private:
    void TearDown();
    void StartServices(const RunOptions& options);

    std::optional<DataFolder> folder;
    std::unique_ptr<PreferenceStore> store;
    ContentDocument content;
    GameSettings settings;
    DeviceHaptics haptics;
    std::unique_ptr<IWebClient> web;
    std::unique_ptr<IWebBrowser> browser;
    std::unique_ptr<EventFileAnalytics> analytics;
    DesktopAttribution attribution;
    DesktopStoreReview review;
    DesktopSocialClient social;
    std::unique_ptr<SceneBuilder> builder;
    std::unique_ptr<Engine> engine;
    std::uint64_t seed = 0;
    bool traceOpen = false;
    bool logFileOpen = false;
};

} // namespace ps
