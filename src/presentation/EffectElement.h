#pragma once
// One badge of the effect preview: a kind's icon and its count, written "x" and the number.
#include "match/typeTiles.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>

namespace ps {

class Image;
class Text;
class TileEffect;

class EffectElement : public Component {
  public:
    typeTiles type = typeTiles::NoEffect;
    Ref<Image> icone;     // content
    Ref<Text> textEffect; // content

    void Init(TileEffect* tile, std::int32_t amount);
    void Edit(std::int32_t newCount);
    void Remove();
};

} // namespace ps
