/*
 * Reads the opponent names from a text resource once, keeps them behind a mutex and draws from
 * them at random. The draws go through Cached, which runs Load when nothing is cached; Load
 * fetches the text and hands it to Parse. A failed Load yields an empty list instead of an error,
 * so a single draw falls back to a numbered name while a draw of several throws. That empty list
 * is cached as well, so the resource is not tried again until ClearCache.
 */
#include "match/NameGenerator.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Json.h"
#include "platform/store/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace ps {
namespace {

// One list for the whole process: every game thread of the simulator reads the same names.
std::mutex cacheMutex;
std::shared_ptr<const NameGenerator::NamesList> cache;

std::shared_ptr<const NameGenerator::NamesList> Load() {
    auto list = std::make_shared<NameGenerator::NamesList>();
    const auto text = Resources::LoadText(NameGenerator::resourceName);
    if (!text) {
        Log::Error("Names list \"{}\" could not be read: opponents get numbered names",
                   NameGenerator::resourceName);
        return list;
    }
    std::string error;
    if (!NameGenerator::Parse(*text, *list, error)) {
        Log::Error("Names list \"{}\" is broken ({}): opponents get numbered names",
                   NameGenerator::resourceName, error);
        list->names.clear();
        return list;
    }
    if (list->names.empty())
        Log::Error("Names list \"{}\" holds no name: opponents get numbered names",
                   NameGenerator::resourceName);
    return list;
}

std::shared_ptr<const NameGenerator::NamesList> Cached() {
    // The lock stays held through Load, so threads that arrive during the first read wait for its
    // result instead of reading again. The returned pointer keeps the list alive for its caller
    // even if ClearCache runs meanwhile.
    std::lock_guard lock(cacheMutex);
    if (!cache) cache = Load();
    return cache;
}

} // namespace

bool NameGenerator::Parse(std::string_view text, NamesList& out, std::string& error) {
    out.names.clear();
    auto json = Json::Parse(text, error);
    if (!json) return false;
    if (!json->is_object()) {
        error = "expected a JSON object";
        return false;
    }
    const auto member = json->find("names");
    if (member == json->end() || !member->is_array()) {
        error = "expected a member \"names\" holding an array of strings";
        return false;
    }
    std::size_t skipped = 0;
    for (const auto& entry : *member) {
        if (entry.is_string() && !entry.get_ref<const std::string&>().empty())
            out.names.push_back(entry.get<std::string>());
        else
            ++skipped;
    }
    if (skipped > 0) Log::Warning("Names list: {} entries are not names and were skipped", skipped);
    return true;
}

const NameGenerator::NamesList& NameGenerator::GetNamesList() {
    // The cache is what keeps this list alive, so the reference must not be held across
    // ClearCache.
    return *Cached();
}

void NameGenerator::ClearCache() {
    std::lock_guard lock(cacheMutex);
    cache.reset();
}

std::string NameGenerator::GetRandomName() {
    const auto list = Cached();
    // The upper bound is excluded, as the index draw below relies on: the fallback runs from
    // Player1000 to Player9999.
    if (list->names.empty()) return fmt::format("Player{}", Random::Range(1000, 10000));
    const int count = static_cast<int>(list->names.size());
    return list->names[static_cast<std::size_t>(Random::Range(0, count))];
}

std::vector<std::string> NameGenerator::GetRandomNames(int nbNames) {
    const auto list = Cached();
    if (static_cast<int>(list->names.size()) < nbNames)
        throw std::out_of_range("Asking for more random names than there actually are!");
    std::vector<std::string> pool = list->names;
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(std::max(nbNames, 0)));
    // Each drawn entry leaves the pool, so no entry comes out twice, though a name listed twice
    // still can. A negative nbNames skips the loop and gives an empty result.
    for (int i = 0; i < nbNames; ++i) {
        const int index = Random::Range(0, static_cast<int>(pool.size()));
        result.push_back(std::move(pool[static_cast<std::size_t>(index)]));
        pool.erase(pool.begin() + index);
    }
    return result;
}

} // namespace ps
