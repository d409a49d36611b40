#pragma once
// The materials of one scene build, made once from the content and shared by the templates
// (every tile shows the same body and backs; each kind the same face).
#include "app/SceneContent.h"
#include "match/typeTiles.h"
#include "platform/render/Material.h"

#include <map>

namespace ps {

struct SceneLooks {
    MaterialRef tileBody;
    MaterialRef backPlayer;
    MaterialRef backOpponent;
    // Face and border of each kind (NoEffect: the blank effect's).
    std::map<typeTiles, MaterialRef> face;
    std::map<typeTiles, MaterialRef> border;

    static SceneLooks Make(const SceneContent& content);
    // An opaque (or, with alpha below 1, see-through) material of that colour.
    static MaterialRef Flat(std::string name, const Color& color);
};

} // namespace ps
