/*
 * Keeps a countdown as an absolute end moment, in whole seconds after startTimer, rather than as a
 * decreasing counter. LoadTimer restores that moment when the object awakes, and each physics step
 * subtracts the current local time from it to refresh the texts and notice the end. Starting,
 * stopping and shifting the end all change timerNext first and then write it out, so the record on
 * disk matches what was just done. The name in timerNext picks the file, and DisplayChrono swaps
 * the countdown texts with the ready objects.
 */
#include "match/Timer.h"

#include "platform/core/ApplicationQuit.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Json.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <fmt/format.h>

namespace ps {
namespace {

// A countdown file is one small record: its name, a flag and a time.
constexpr std::size_t CountdownFileMaxBytes = 16 * 1024;

} // namespace

void Timer::Awake() {
    PS_INVOCABLE(StartChrono);
    PS_INVOCABLE(StopChrono);
    PS_INVOCABLE(EndChrono);
    PS_INVOCABLE(SaveTimer);
    PS_INVOCABLE(LoadTimer);
    // An end reached while running (or EndChrono) is written only here.
    quitSubscription = ApplicationQuit::OnApplicationQuit.Subscribe([this] { SaveTimer(); });
    // Must come before LoadTimer: nextEpochTime is measured from this origin, so a saved end only
    // means the same moment in the next run if the origin is the same too.
    startTimer = std::chrono::local_seconds{};
    LoadTimer();
}

// Skipped or late steps cause no drift, because the time left is worked out afresh from the clock.
void Timer::FixedUpdate() {
    if (timerNext.timerActivate) UpdateTimer();
}

void Timer::UpdateTimer() {
    timerNext.timeLeft = (startTimer + std::chrono::seconds(timerNext.nextEpochTime)) - LocalNow();
    SetTextTimer(timerNext.timeLeft);
    // The text is written before this test, so the last value set is zero: FormatSpan clamps a
    // span that has already gone negative.
    if (timerNext.timeLeft.count() <= 0) {
        timerNext.timerActivate = false;
        DisplayChrono(false);
    }
}

void Timer::StartChrono() {
    const Span sinceStart = LocalNow() - startTimer;
    // The end is cut to a whole second, so a countdown can run up to a second short. Started at
    // 1000.7 with 10 seconds to go, it ends at 1010 and has 9.3 seconds left.
    timerNext.nextEpochTime = static_cast<std::int64_t>(
        std::trunc(sinceStart.count() + static_cast<double>(secondsToCompleteEvent)));
    timerNext.timeLeft = (startTimer + std::chrono::seconds(timerNext.nextEpochTime)) - LocalNow();
    timerNext.timerActivate = true;
    SaveTimer();
    // Written now rather than at the next physics step, so the texts never show an old value.
    SetTextTimer(timerNext.timeLeft);
    DisplayChrono(true);
}

void Timer::StopChrono() {
    // EndChrono has to run first, so that the record is saved with timerActivate false.
    EndChrono();
    SaveTimer();
}

void Timer::EndChrono() {
    timerNext.timerActivate = false;
    DisplayChrono(false);
}

void Timer::RemoveTimeDirectly(std::int32_t seconds) {
    if (!timerNext.timerActivate) return;
    timerNext.nextEpochTime -= seconds;
    // Updating before saving matters when the shift passes the end: UpdateTimer clears
    // timerActivate, and the file then records a finished countdown.
    UpdateTimer();
    SaveTimer();
}

void Timer::RemoveTime(float seconds) {
    // The fraction is dropped before subtracting, so 2.9 takes off 2 seconds.
    secondsToCompleteEvent -= static_cast<std::int32_t>(seconds);
}

double Timer::GetMinutesTimer() const {
    // Integer division drops the started minute: 90 seconds give 1. This is the configured length,
    // not the time left.
    const std::int32_t wholeMinutes = secondsToCompleteEvent / 60;
    return wholeMinutes;
}

void Timer::SaveTimer() {
    const auto path = FilePath();
    if (!path) return;
    const nlohmann::json record = {{"timerName", timerNext.timerName},
                                   {"timerActivate", timerNext.timerActivate},
                                   {"nextEpochTime", timerNext.nextEpochTime}};
    Json::WriteFile(*path, record); // a refused write is logged there; the countdown goes on in memory
}

// Only a valid record of a running countdown returns early. A missing folder or file, a rejected
// record and a stopped countdown all reach the last two lines, which show the ready objects.
void Timer::LoadTimer() {
    if (const auto path = FilePath()) {
        if (const auto text =
                AtomicFile::ReadText(*path, CountdownFileMaxBytes)) { // an unreadable file is logged there
            std::string problem;
            const auto record = Json::Parse(*text, problem);
            if (record && ReadRecord(*record)) {
                if (timerNext.timerActivate) {
                    // The texts show at once; an end reached while the app was closed is found
                    // at the first update.
                    DisplayChrono(true);
                    return;
                }
            } else {
                Log::Error(
                    "countdown file {} is not a countdown record{}{}; the countdown \"{}\" starts stopped",
                    path->string(), problem.empty() ? "" : ": ", problem, timerNext.timerName);
                SetAside(*path);
            }
        }
    }
    timerNext.timerActivate = false;
    DisplayChrono(false);
}

// All three fields are checked before the first assignment, so a rejected record leaves timerNext
// untouched. An accepted one also replaces timerName, which FilePath uses from then on.
bool Timer::ReadRecord(const nlohmann::json& record) {
    if (!record.is_object()) return false;
    const auto name = record.find("timerName");
    const auto active = record.find("timerActivate");
    const auto end = record.find("nextEpochTime");
    if (name == record.end() || !name->is_string() || active == record.end() || !active->is_boolean() ||
        end == record.end() || !end->is_number_integer())
        return false;
    timerNext.timerName = name->get<std::string>();
    timerNext.timerActivate = active->get<bool>();
    timerNext.nextEpochTime = end->get<std::int64_t>();
    return true;
}

void Timer::SetAside(const std::filesystem::path& path) {
    // Kept beside the folder's files rather than overwritten by the next save.
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Now());
    std::tm local{};
    localtime_r(&now, &local);
    const std::string base =
        fmt::format("{}.corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", path.string(), local.tm_year + 1900,
                    local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::filesystem::path aside = base;
    std::error_code error;
    // A name already taken gets "-2", then "-3" and so on. If the existence check itself fails it
    // returns false, which ends the search, and the rename reports any error.
    for (int n = 2; std::filesystem::exists(aside, error) && n < 100; ++n)
        aside = base + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, error);
    if (error) Log::Error("cannot set {} aside: {}", path.string(), error.message());
}

void Timer::DisplayChrono(bool display) {
    for (const Ref<Text>& text : timerText)
        if (Text* t = text.Get()) t->GameObject().SetActive(display);
    for (const Ref<SceneObject>& ready : readyTimer)
        if (SceneObject* o = ready.Get()) o->SetActive(!display);
}

void Timer::SetTextTimer(Span span) {
    const std::string shown = FormatSpan(span, secondsToCompleteEvent > 3600);
    for (const Ref<Text>& text : timerText)
        if (Text* t = text.Get()) t->text = shown;
}

std::string Timer::FormatSpan(Span span, bool withHours) {
    // Part seconds are cut off, not rounded. 3725.9 becomes 3725, shown as "01:02:05" with hours
    // and "02:05" without.
    const auto whole = static_cast<std::int64_t>(std::max(0.0, std::trunc(span.count())));
    const std::int64_t seconds = whole % 60, minutes = whole / 60 % 60, hours = whole / 3600 % 24;
    if (withHours) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

std::string Timer::FileNameFor(const std::string& timerName) {
    // Anything that is not a plain name character becomes '_', and ".." cannot survive, so no
    // countdown name reaches another folder.
    std::string name;
    name.reserve(timerName.size());
    for (const char c : timerName) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept so that UTF-8 letters stay whole. The unsigned cast is
        // needed because std::isalnum is undefined for negative values.
        const bool plain = (u >= 0x80) || std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == ' ';
        name.push_back(plain ? c : '_');
    }
    // Replacing the first dot of a pair is enough, and searching again from the same place handles
    // longer runs: "..." turns into "_.." and then "__.".
    for (std::size_t at = name.find(".."); at != std::string::npos; at = name.find("..", at))
        name[at] = '_';
    return "Timer_" + name + ".txt";
}

std::optional<std::filesystem::path> Timer::FilePath() const {
    return DataFolder::Current().PathOf(FileNameFor(timerNext.timerName));
}

Timer::LocalTime Timer::LocalNow() {
    const auto now = Time::Now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The time is taken from the clock value itself, which keeps its fraction of a second; the
    // whole-second copy only serves to find the zone offset. At one hour ahead of UTC, tm_gmtoff
    // adds 3600.
    const double utcSeconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    return LocalTime{Span{utcSeconds + static_cast<double>(local.tm_gmtoff)}};
}

} // namespace ps
