// countdown: the input as a countdown file. A countdown reads it when it wakes, counts down for a
// few physics steps, has time taken off by its button and saves: whatever the file held, what
// it writes back is a countdown record.
#include "match/Timer.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Json.h"
#include "platform/ui/Text.h"
#include "targets/FuzzTargets.h"
#include "targets/FuzzWorld.h"

namespace ps::fuzz {
namespace {

struct CountdownWorld {
    DataFolder data{FuzzWorld::Get().FreshFolder("countdown")};
    Engine engine{1};

    CountdownWorld() {
        DataFolder::SetCurrent(&data);
        // A fixed moment: the same input always counts the same way.
        engine.GetTime().wallClock = [] { return std::chrono::system_clock::from_time_t(1800000000); };
    }
};

void Run(std::string_view input) {
    static CountdownWorld& world = *new CountdownWorld(); // lives as long as the process
    const std::string name = "Fuzz";
    const std::filesystem::path file = world.data.Root() / Timer::FileNameFor(name);
    FuzzWorld::WriteFile(file, input);

    Scene& scene = world.engine.GetScene();
    SceneObject* holder = scene.CreateObject("Timer_" + name);
    holder->SetActive(false);
    auto* timer = holder->AddComponent<Timer>();
    timer->timerText.emplace_back(scene.CreateObject("Time", &holder->GetTransform())->AddComponent<Text>());
    timer->readyTimer.emplace_back(scene.CreateObject("Ready", &holder->GetTransform()));
    timer->timerNext.timerName = name;
    timer->secondsToCompleteEvent = 7200;
    holder->SetActive(true); // wakes: reads the file
    for (int i = 0; i < 3; ++i)
        world.engine.Step(0.02f);
    timer->RemoveTimeDirectly(90);
    timer->StopChrono();

    const auto saved = AtomicFile::ReadText(file, 16 * 1024); // the game reads a countdown file up to 16 KB
    FuzzTargets::Require(saved.has_value(), "the countdown saved no file");
    const auto record = Json::Parse(*saved);
    FuzzTargets::Require(record && record->is_object() && record->contains("timerName") &&
                             record->contains("timerActivate") && record->contains("nextEpochTime"),
                         "the countdown saved something that is not a countdown record");
    scene.Destroy(holder);
    world.engine.Step(0.02f);
    for (const auto& entry : std::filesystem::directory_iterator(world.data.Root()))
        std::filesystem::remove(entry.path()); // files set aside, so the next input starts clean
}

const bool added = FuzzTargets::Add("countdown", Run);

} // namespace
} // namespace ps::fuzz
