#pragma once
// Reading the values the game's content writes in its own way: 2D and 3D vectors as arrays of
// numbers ([4, 3]), colours as "#RRGGBB" or "#RRGGBBAA", and the game's enumerations by their
// enumerator names ("Opponent", "Meduim", "OutBack"). Problems go to the reader like any other.
#include "effects/TargetType.h"
#include "match/TypePlayer.h"
#include "match/typeIA.h"
#include "match/typeTiles.h"
#include "platform/content/ContentReader.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Easing.h"

#include <optional>
#include <span>
#include <string_view>

namespace ps {

class ContentValues {
  public:
    ContentValues() = delete;

    // [x, y]: each component within `range`.
    static Vec2 ReadVec2(ContentReader& reader, std::string_view pointer, Vec2 fallback,
                         ContentRange range = {});
    static Vec2 RequiredVec2(ContentReader& reader, std::string_view pointer, ContentRange range = {});
    // [x, y] with x <= y: a range of values drawn between the two.
    static Vec2 RequiredInterval(ContentReader& reader, std::string_view pointer, ContentRange range = {});
    static Vec3 ReadVec3(ContentReader& reader, std::string_view pointer, Vec3 fallback);
    static Vec3 RequiredVec3(ContentReader& reader, std::string_view pointer);

    static Color ReadColor(ContentReader& reader, std::string_view pointer, Color fallback);
    static Color RequiredColor(ContentReader& reader, std::string_view pointer);
    // "#RRGGBB" or "#RRGGBBAA" (either case); nothing for any other text.
    static std::optional<Color> ParseColor(std::string_view text);

    static std::span<const ContentReader::Choice<Ease>> EaseChoices();
    static std::span<const ContentReader::Choice<typeTiles>> TileChoices();
    static std::span<const ContentReader::Choice<TargetType>> TargetChoices();
    static std::span<const ContentReader::Choice<typeIA>> TierChoices();
    static std::span<const ContentReader::Choice<TypePlayer>> SideChoices();
};

} // namespace ps
