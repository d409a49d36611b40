/*
 * Raises the version only when a name is new or its recipe differs, so repeating the same
 * definition goes unnoticed.
 */
#include "platform/render/SpriteLibrary.h"

namespace ps {

void SpriteLibrary::Define(const std::string& name, const ProceduralPicture::Recipe& recipe) {
    auto [it, added] = recipes.try_emplace(name, recipe);
    // try_emplace leaves an existing entry untouched, so this compares with the old recipe.
    if (!added && it->second == recipe) return;
    it->second = recipe;
    ++version;
}

const ProceduralPicture::Recipe* SpriteLibrary::Find(std::string_view name) const {
    auto it = recipes.find(name);
    return it == recipes.end() ? nullptr : &it->second;
}

} // namespace ps
