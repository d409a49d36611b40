#pragma once
// A countdown that survives closing the app: it runs to a fixed moment of the device's local
// wall clock, writes the time left into its texts while it runs and shows its "ready" objects
// while it does not. Its record lives in "Timer_<name>.txt" in the data folder. Nothing in the
// game starts one by itself: its operations are bound to buttons (and registered as invocables
// under their own names).
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ps {

class SceneObject;
class Text;

class Timer : public Component {
  public:
    // Seconds of the device's local civil time, counted from 1970-01-01 00:00:00 of that clock.
    using LocalTime = std::chrono::local_time<std::chrono::duration<double>>;
    using Span = std::chrono::duration<double>;

    struct TimerData {
        std::string timerName;
        bool timerActivate = false;
        std::int64_t nextEpochTime = 0; // whole seconds from startTimer
        Span timeLeft{0};               // recomputed at each update; not saved
    };

    std::vector<Ref<Text>> timerText;         // content
    std::vector<Ref<SceneObject>> readyTimer; // content
    std::int32_t secondsToCompleteEvent = 10;
    std::chrono::local_seconds startTimer{};
    TimerData timerNext; // content: its timerName until a file is loaded

    void Awake() override;
    void FixedUpdate() override;

    void StartChrono();
    // Stopped and saved.
    void StopChrono();
    // Stopped, not saved: the file keeps what it said.
    void EndChrono();
    // Brings the running countdown's end closer.
    void RemoveTimeDirectly(std::int32_t seconds);
    // Shortens the next countdown, not the running one.
    void RemoveTime(float seconds);
    double GetMinutesTimer() const;
    void SaveTimer();
    void LoadTimer();
    virtual void DisplayChrono(bool display);

    void SetTextTimer(Span span);
    // "MM:SS", or "HH:MM:SS" with the hours within a day; a span below zero shows as zero.
    static std::string FormatSpan(Span span, bool withHours);

    // "Timer_<name>.txt" in the data folder; a name that could reach outside it is made plain
    // first. nullopt (logged) when there is no data folder.
    std::optional<std::filesystem::path> FilePath() const;
    static std::string FileNameFor(const std::string& timerName);
    // Now on the device's local wall clock (the game clock's wall clock, shifted by the zone).
    static LocalTime LocalNow();

  private:
    void UpdateTimer();
    // False (nothing changed) when the record is not one this countdown wrote.
    bool ReadRecord(const nlohmann::json& record);
    static void SetAside(const std::filesystem::path& path);

    Subscription quitSubscription;
};

} // namespace ps
