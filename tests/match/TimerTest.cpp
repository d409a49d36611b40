/*
 * Runs countdowns against a wall clock the test moves by hand and checks what they show, save and
 * load. The fixture puts the data folder in a temporary place and lets the engine read its time
 * from a member, so hours pass in one step. Waking a timer loads the saved record of its name,
 * which holds the running flag and the end time. Starting, stopping, shortening a running
 * countdown and quitting write that record; reaching the end does not, so file and memory may
 * differ until the next save.
 */
#include "match/Timer.h"

#include "platform/core/ApplicationQuit.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Json.h"
#include "platform/ui/Text.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace ps {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// Mid-January: no zone changes its clock then, so local time runs with the wall clock.
const Clock::time_point kMorning = Clock::from_time_t(1800000000) + 300ms;

class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataFolder::SetCurrent(&folder);
        // Reads the member at each call, so changing it is enough to move the clock for the whole
        // engine.
        engine.GetTime().wallClock = [this] { return now; };
    }
    // The folder is a member of the fixture and dies with it, so the global pointer must not
    // outlast the test.
    void TearDown() override { DataFolder::SetCurrent(nullptr); }

    // A countdown with one text and one ready object, woken as the scene builder wakes it.
    Timer* Make(const std::string& name, int seconds) {
        SceneObject* holder = engine.GetScene().CreateObject("Timer_" + name);
        // Kept inactive while it is filled in: adding the component to an active object would wake
        // it before it has a name, and waking is when the saved record is looked up.
        holder->SetActive(false);
        auto* timer = holder->AddComponent<Timer>();
        // Both pointers are overwritten by each call, so Running and Ready speak of the timer made
        // last, even if older ones still live.
        text = engine.GetScene().CreateObject("Time")->AddComponent<Text>();
        ready = engine.GetScene().CreateObject("Ready");
        timer->timerText.emplace_back(text);
        timer->readyTimer.emplace_back(ready);
        timer->timerNext.timerName = name;
        timer->secondsToCompleteEvent = seconds;
        holder->SetActive(true);
        return timer;
    }
    void Quit(Timer* timer) {
        // The event comes first, while the timer still exists to hear it; the step afterwards lets
        // the destruction finish.
        ApplicationQuit::OnApplicationQuit.Raise();
        engine.GetScene().Destroy(&timer->GameObject());
        engine.Step(0.02f);
    }
    // Time passes on the wall clock; one physics step runs.
    void Advance(Clock::duration wall) {
        now += wall;
        // The step is 0.02 s however far the wall clock jumped; the countdown goes by the wall
        // clock, so one update is enough to catch up.
        engine.Step(0.02f);
    }
    // Exactly one of the two objects may be on. Running and Ready can both be false, which would
    // mean a half-switched display.
    bool Running() const { return text->GameObject().ActiveSelf() && !ready->ActiveSelf(); }
    bool Ready() const { return !text->GameObject().ActiveSelf() && ready->ActiveSelf(); }
    std::optional<nlohmann::json> File(const std::string& name) const {
        return Json::ReadFile(temp / ("Timer_" + name + ".txt"), 1 << 20);
    }

    // Declared before the data folder, which is built from its path.
    test::TempFolder temp;
    DataFolder folder{temp.Path()};
    Engine engine{5};
    Clock::time_point now = kMorning;
    Text* text = nullptr;
    SceneObject* ready = nullptr;
};

TEST_F(TimerTest, TextShowsMinutesOrHoursFromTheTruncatedEnd) {
    struct Case {
        int seconds;
        Clock::duration elapsed;
        const char* shown;
    };
    // The clock starts 0.3 s into a second and the end drops that fraction, so 90 s leave 89.7 and
    // show 01:29. After 0.65 s there are 89.05 left, still 01:29; after 0.75 s 88.95, so 01:28.
    // Hours appear from 3600 s left: 3600 starts at 3599.7 and shows 59:59, 3601 at 3600.7 and
    // shows 01:00:00.
    const Case cases[] = {
        {3600, 0s, "59:59"}, // an hour is still minutes and seconds
        {3601, 0s, "01:00:00"},
        {90, 0s, "01:29"}, // the end is a whole second, so the first second
                           // shows 89.x
        {90, 650ms, "01:29"},
        {90, 750ms, "01:28"},
        {10, 9s, "00:00"},
        {90061, 0s, "01:01:00"}, // a day and more: the hours within the day
        {7322, 2s, "02:01:59"},
    };
    for (const Case& c : cases) {
        // Goes back to the same instant for each case. The 90 s cases share a name and therefore a
        // file, but with equal starts the end in it is the same too.
        now = kMorning;
        Timer* timer = Make("format" + std::to_string(c.seconds), c.seconds);
        timer->StartChrono();
        Advance(c.elapsed);
        EXPECT_EQ(text->text, c.shown) << c.seconds << " s after " << c.elapsed.count();
        EXPECT_TRUE(Running());
    }
}

TEST_F(TimerTest, CountdownRunsToItsEndAndTheFileSaysRunningUntilTheNextSave) {
    Timer* timer = Make("gift", 10);
    EXPECT_TRUE(Ready());                             // no file: stopped
    ASSERT_TRUE(timer->CallInvocable("StartChrono")); // as a button in the content calls it
    EXPECT_TRUE(Running());
    const auto saved = File("gift");
    ASSERT_TRUE(saved);
    // Compares the whole record, so an added or missing field fails as well.
    EXPECT_EQ(*saved, (nlohmann::json{{"timerName", "gift"},
                                      {"timerActivate", true},
                                      {"nextEpochTime", timer->timerNext.nextEpochTime}}));

    Advance(9s);
    EXPECT_TRUE(Running());
    EXPECT_EQ(text->text, "00:00");
    // The dropped 0.3 s puts the end at 9.7 s: after 9 s there is 0.7 s left, shown as 00:00 but
    // running, and after 10 s it has passed.
    Advance(1s);
    EXPECT_FALSE(timer->timerNext.timerActivate);
    EXPECT_TRUE(Ready());
    // Reaching the end changes only the memory; the file catches up when the app quits.
    EXPECT_EQ((*File("gift"))["timerActivate"], true);
    Quit(timer);
    EXPECT_EQ((*File("gift"))["timerActivate"], false);
}

TEST_F(TimerTest, RunningCountdownSurvivesClosingTheApp) {
    Timer* first = Make("chest", 120);
    first->StartChrono();
    const std::int64_t end = first->timerNext.nextEpochTime;
    Advance(30s);
    Quit(first);

    now += 60s; // closed for a minute
    Timer* reopened = Make("chest", 120);
    EXPECT_TRUE(reopened->timerNext.timerActivate);
    EXPECT_EQ(reopened->timerNext.nextEpochTime, end);
    // Checked before any step: waking alone restores the display, and the step below only fills in
    // the text.
    EXPECT_TRUE(Running());
    engine.Step(0.02f);
    // 30 s open and 60 s closed leave 29.7 of the 120 s.
    EXPECT_EQ(text->text, "00:29");
    Quit(reopened);

    now += 10min; // reopened after its end: the first update shows the ready objects
    Timer* late = Make("chest", 120);
    // Waking takes the flag from the file even though the end has passed; it is the first update
    // that stops the countdown.
    EXPECT_TRUE(late->timerNext.timerActivate);
    engine.Step(0.02f);
    EXPECT_TRUE(Ready());
}

TEST_F(TimerTest, StopSavesAndEndDoesNot) {
    Timer* stopped = Make("stop", 100);
    stopped->StartChrono();
    stopped->StopChrono();
    EXPECT_TRUE(Ready());
    EXPECT_EQ((*File("stop"))["timerActivate"], false);
    // A second timer of the same name reads the file back, so this checks what a restart would
    // find.
    EXPECT_FALSE(Make("stop", 100)->timerNext.timerActivate);

    Timer* ended = Make("end", 100);
    ended->StartChrono();
    ended->EndChrono();
    EXPECT_TRUE(Ready());
    EXPECT_EQ((*File("end"))["timerActivate"], true);
    EXPECT_TRUE(Make("end", 100)->timerNext.timerActivate); // the file still ran
}

TEST_F(TimerTest, RemovingTime) {
    Timer* timer = Make("shorten", 40);
    timer->RemoveTimeDirectly(30); // stopped: nothing to shorten
    EXPECT_FALSE(timer->timerNext.timerActivate);
    EXPECT_FALSE(File("shorten"));

    timer->StartChrono();
    const std::int64_t end = timer->timerNext.nextEpochTime;
    timer->RemoveTimeDirectly(30);
    EXPECT_EQ(timer->timerNext.nextEpochTime, end - 30);
    // No step has run since the removal, so RemoveTimeDirectly must refresh the text itself.
    EXPECT_EQ(text->text, "00:09"); // 9.7 s left, shown at once
    EXPECT_EQ((*File("shorten"))["nextEpochTime"], end - 30);
    timer->RemoveTimeDirectly(15); // past the end: stopped, and saved so
    EXPECT_TRUE(Ready());
    EXPECT_EQ((*File("shorten"))["timerActivate"], false);

    timer->secondsToCompleteEvent = 600;
    EXPECT_EQ(timer->GetMinutesTimer(), 10);
    timer->StartChrono();
    const std::int64_t running = timer->timerNext.nextEpochTime;
    // The fraction is cut off, not rounded: 600 - 119 = 481, where rounding would give 480. Both
    // make 8 whole minutes, so only the check in seconds tells them apart.
    timer->RemoveTime(119.9f); // the next countdown loses 119 s, the running one nothing
    EXPECT_EQ(timer->timerNext.nextEpochTime, running);
    EXPECT_EQ(timer->secondsToCompleteEvent, 481);
    EXPECT_EQ(timer->GetMinutesTimer(), 8);
}

TEST_F(TimerTest, BrokenFileIsLoggedAndSetAsideAndTheCountdownStartsStopped) {
    // Three ways to be broken: cut off in the middle, valid JSON that is not an object, and an
    // object with a field of the wrong type.
    const char* files[] = {"{\"timerName\":\"bad\",\"timerActiv", "[1,2,3]",
                           "{\"timerName\":\"bad\",\"timerActivate\":\"yes\",\"nextEpochTime\":5}"};
    for (const char* content : files) {
        // Empties the folder of the last round's files, or the count of one below would not hold.
        for (const std::string& name : temp.Names())
            std::filesystem::remove(temp / name);
        test::TempFolder::WriteBytes(temp / "Timer_bad.txt", content);
        test::CapturedLog log;
        Timer* timer = Make("bad", 30);
        EXPECT_FALSE(timer->timerNext.timerActivate) << content;
        EXPECT_EQ(timer->timerNext.timerName, "bad") << content;
        EXPECT_TRUE(Ready()) << content;
        EXPECT_TRUE(log.Has(LogLevel::Error, {"Timer_bad.txt", "not a countdown record"})) << content;
        const std::vector<std::string> names = temp.Names();
        // A single name shows that the file was moved aside, not copied.
        ASSERT_EQ(names.size(), 1u) << content;
        EXPECT_EQ(names[0].rfind("Timer_bad.txt.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(test::TempFolder::ReadBytes(temp / names[0]), content); // kept as it was
        // The name is usable again at once: a new record is written in place of the one set aside.
        timer->StartChrono();
        EXPECT_EQ((*File("bad"))["timerActivate"], true);
    }
}

TEST_F(TimerTest, NameThatCouldLeaveTheFolderNamesAFileInsideIt) {
    Timer* timer = Make("../up/x", 30);
    timer->StartChrono();
    // The slashes and the leading dot become underscores, so the name holds no path. The second
    // Make below passes the raw name again and must arrive at the same file.
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"Timer__._up_x.txt"});
    Quit(timer);
    EXPECT_TRUE(Make("../up/x", 30)->timerNext.timerActivate);
}

TEST_F(TimerTest, EndIsCountedOnTheLocalWallClock) {
    const char* previous = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "PST-2", 1); // two hours east of UTC, no summer time
    tzset();
    Timer* timer = Make("zone", 60);
    timer->StartChrono();
    const std::int64_t end = timer->timerNext.nextEpochTime;
    // An unset variable is not the same as an empty one, so the two cases are restored differently
    // for the tests that follow.
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    // The stored end is local time counted as if it were UTC: 7200 s for the zone plus the 60 s of
    // the countdown.
    EXPECT_EQ(end, Clock::to_time_t(kMorning) + 2 * 3600 + 60);
}

} // namespace
} // namespace ps
