// content_<section>: one content file replaced by the input, every other file as shipped. The
// content check must refuse the document with a reason or accept it; content it accepts must
// start the game, and the game must play on it (the bot "perfect" on the human side) without a
// fault for a while.
#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "app/bots/HumanBot.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentSchema.h"
#include "platform/core/Engine.h"
#include "targets/FuzzTargets.h"
#include "targets/FuzzWorld.h"

#include <cstdlib>
#include <string>

namespace ps::fuzz {
namespace {

// Frames played on content that passes the check: 20 s of game, the first turns of the tutorial
// (PAIRSIEGE_FUZZ_FRAMES for more).
std::uint64_t FramesToPlay() {
    const char* text = std::getenv("PAIRSIEGE_FUZZ_FRAMES");
    return text && *text ? std::strtoull(text, nullptr, 10) : 1200;
}

// The shipped content folder copied, but for the section that each input replaces.
std::filesystem::path MakeContentFolder(const std::string& section) {
    const std::filesystem::path folder = FuzzWorld::Get().FreshFolder("content");
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(ContentLoader::DefaultFolder())) {
        if (entry.path().extension() != ".json") continue;
        if (entry.path().stem() == section) {
            found = true;
            continue;
        }
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
    FuzzTargets::Require(found, "the section's file is not in the shipped content");
    FuzzTargets::Require(ContentSchema::Global().Knows(section), "the game does not read this section");
    ContentError error;
    FuzzTargets::Require(
        ContentLoader::LoadChecked(ContentLoader::DefaultFolder(), ContentSchema::Global(), error)
            .has_value(),
        "the shipped content does not pass its own check");
    return folder;
}

void PlayOn(const std::filesystem::path& content) {
    const std::filesystem::path data = FuzzWorld::Get().FreshFolder("data");
    const RunOptions options = FuzzWorld::HeadlessRun(content, data);
    GameSession session;
    FuzzTargets::Require(session.Start(options), "content that passed the check does not start the game");
    HumanBot::Settings bot;
    std::string error;
    HumanBot::ParsePolicy(options.humanBot, bot, error);
    session.GetEngine().GetSystem<HumanBot>().Configure(bot);
    HeadlessDriver driver(session.GetEngine(), session.Settings().targetFrameRate);
    const auto result = driver.Run({.frames = FramesToPlay(), .seconds = std::nullopt}, [] { return false; });
    session.Finish(result.frames, result.gameSeconds);
}

void Run(const std::string& section, std::string_view input) {
    static const std::filesystem::path folder = MakeContentFolder(section);
    FuzzWorld::WriteFile(folder / (section + ".json"), input);
    ContentError error;
    const auto document = ContentLoader::LoadChecked(folder, ContentSchema::Global(), error);
    if (!document) {
        FuzzTargets::Require(!error.Line().empty(), "refused content without a reason");
        return;
    }
    PlayOn(folder);
}

const bool added = [] {
    const std::string_view sections = PAIRSIEGE_CONTENT_SECTIONS; // from the build: every shipped file
    for (std::size_t start = 0; start < sections.size();) {
        std::size_t end = sections.find(',', start);
        if (end == std::string_view::npos) end = sections.size();
        const std::string section(sections.substr(start, end - start));
        FuzzTargets::Add("content_" + section, [section](std::string_view input) { Run(section, input); });
        start = end + 1;
    }
    return true;
}();

} // namespace
} // namespace ps::fuzz
