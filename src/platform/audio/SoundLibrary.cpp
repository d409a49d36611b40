/*
 * Keeps recipes by name: a later definition replaces the earlier one, and an unknown name is
 * looked up as null.
 */
#include "platform/audio/SoundLibrary.h"

namespace ps {

void SoundLibrary::Define(const std::string& name, const ProceduralSound::Recipe& recipe) {
    recipes.insert_or_assign(name, recipe);
}

const ProceduralSound::Recipe* SoundLibrary::Find(std::string_view name) const {
    auto it = recipes.find(name);
    return it == recipes.end() ? nullptr : &it->second;
}

} // namespace ps
