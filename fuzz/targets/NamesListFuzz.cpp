// names_list: the input as the names resource. It is read as the game reads it (through the
// resources folder, on first use); every name drawn is laid out as a label lays it out and
// written into a JSON record, as the game shows and reports an opponent's name.
#include "match/NameGenerator.h"
#include "platform/core/Engine.h"
#include "platform/core/Trace.h"
#include "platform/store/Json.h"
#include "platform/store/Resources.h"
#include "platform/ui/FixedFontMetrics.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "targets/FuzzTargets.h"
#include "targets/FuzzWorld.h"

#include <stdexcept>

namespace ps::fuzz {
namespace {

struct NamesWorld {
    std::filesystem::path root = FuzzWorld::Get().FreshFolder("assets");
    std::filesystem::path file;
    Engine engine{1}; // the draws' randomness

    NamesWorld() {
        std::filesystem::create_directories(root / "Texts");
        file = root / std::string(NameGenerator::resourceName);
        file += ".json";
        Resources::SetRoot(root);
    }
};

void Check(const std::string& name) {
    FuzzTargets::Require(!name.empty(), "an empty name was drawn");
    const FixedFontMetrics metrics;
    const auto lines = Text::BreakLines(name, 40, 300, metrics);
    FuzzTargets::Require(!lines.empty(), "a name laid out on no line");
    FuzzTargets::Require(Utf8::CodePointCount(name) > 0, "a name of no code point");
    const std::string record = Json::Dump(nlohmann::json{{"opponent", name}});
    FuzzTargets::Require(Json::Parse(record).has_value(), "a name makes a record that does not parse back");
    Trace::Record("opponent", {{"name", name}});
}

void Run(std::string_view input) {
    static NamesWorld& world = *new NamesWorld(); // lives as long as the process
    FuzzWorld::WriteFile(world.file, input);
    NameGenerator::ClearCache();
    const NameGenerator::NamesList& list = NameGenerator::GetNamesList();
    std::string error;
    NameGenerator::NamesList parsed;
    if (!NameGenerator::Parse(input, parsed, error))
        FuzzTargets::Require(!error.empty(), "refused without a reason");

    Check(NameGenerator::GetRandomName()); // numbered names when the list is unusable
    const int count = static_cast<int>(std::min<std::size_t>(list.names.size(), 8));
    for (const std::string& name : NameGenerator::GetRandomNames(count))
        Check(name);
    try {
        NameGenerator::GetRandomNames(static_cast<int>(list.names.size()) + 1);
        FuzzTargets::Require(false, "more names were drawn than the list holds");
    } catch (const std::out_of_range&) {
    }
}

const bool added = FuzzTargets::Add("names_list", Run);

} // namespace
} // namespace ps::fuzz
