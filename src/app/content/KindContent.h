#pragma once
// What every kind's template reads alike, in tiles.json and effects.json: the effect class it
// plays (its own unless the content names one), whom it acts on and its looks (materials,
// emblem, sprite), and the bursts and emblems their parts are made of.
#include "app/content/ContentValues.h"
#include "app/content/TilesContent.h"
#include "platform/content/ContentReader.h"

#include <fmt/format.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ps {

class KindContent {
  public:
    KindContent() = delete;

    static std::span<const ContentReader::Choice<TilesContent::Shape>> ShapeChoices();
    // A burst of particles; its colour is required, the rest falls back to `fallback`.
    static TilesContent::Burst ReadBurst(ContentReader r, const TilesContent::Burst& fallback = {});
    static TilesContent::Emblem ReadEmblem(ContentReader r);

    // The class named under /class, else the kind's own; a kind that has none of its own (and
    // says which kind it is) must name one. `where` ends the message of that case.
    template <class Class>
    static Class ReadClass(ContentReader& r, typeTiles type, std::optional<Class> own, Class fallback,
                           std::span<const ContentReader::Choice<Class>> choices, std::string_view where) {
        if (r.Has("/class")) return r.RequiredEnum<Class>("/class", choices);
        if (own) return *own;
        if (r.Has("/type")) {
            std::string names;
            for (const auto& choice : choices)
                names += (names.empty() ? "" : ", ") + std::string(choice.name);
            r.Expected("/class", fmt::format("the effect class that {} plays (one of {}): the game has no "
                                             "effect of its own for it{}",
                                             EnumName(type), names, where));
        }
        return fallback;
    }

    // target (never None: `noneDoes` tells what such a kind would do), matEffect,
    // matEffectBorder, modelEffect and spriteEffect of a tile template or a kind.
    template <class Kind> static void ReadLooks(ContentReader& r, Kind& k, std::string_view noneDoes) {
        k.target = r.RequiredEnum<TargetType>("/target", ContentValues::TargetChoices());
        if (r.Has("/target") && k.target == TargetType::None)
            r.Expected("/target", fmt::format("one of Own, Opponent, Both (None {})", noneDoes));
        k.matEffect = ContentValues::RequiredColor(r, "/matEffect");
        k.matEffectBorder = ContentValues::ReadColor(r, "/matEffectBorder", k.matEffect);
        k.modelEffect = ReadEmblem(r.RequiredObject("/modelEffect"));
        k.spriteEffect = r.String("/spriteEffect", "");
    }
};

} // namespace ps
