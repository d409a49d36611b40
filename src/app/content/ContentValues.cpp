/*
 * Turns JSON arrays, colour strings and enumerator names into the game's vectors, colours and
 * choice tables. The vector readers go through Numbers, which checks shape and range and leaves at
 * most one problem per list; each reader then picks its own substitute when it gets nothing back.
 * Optional reads stay silent about a missing key, while required ones report it. The choice tables
 * are built on first use and kept for the rest of the program, so callers may hold the spans.
 */
#include "app/content/ContentValues.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace ps {
namespace {

// Starts with a space so that it can be appended straight to "a list of 2 numbers"; without bounds
// it adds nothing.
std::string RangeText(ContentRange range) {
    if (range.min && range.max) return fmt::format(" from {} to {}", *range.min, *range.max);
    if (range.min) return fmt::format(" of at least {}", *range.min);
    if (range.max) return fmt::format(" of at most {}", *range.max);
    return "";
}

// The numbers of a list of `count` numbers; none (and a problem) when the value is not one.
std::optional<std::vector<float>> Numbers(ContentReader& reader, std::string_view pointer, int count,
                                          ContentRange range, bool required) {
    const bool present = reader.Has(pointer);
    if (!present) {
        if (required)
            reader.Expected(pointer, fmt::format("a list of {} numbers{}", count, RangeText(range)));
        // A missing optional list is no problem; the caller just uses its fallback.
        return std::nullopt;
    }
    const nlohmann::json* raw = reader.Raw(pointer);
    const bool shaped = raw && raw->is_array() && static_cast<int>(raw->size()) == count;
    bool fits = shaped;
    std::vector<float> out;
    if (shaped) {
        for (const nlohmann::json& item : *raw) {
            if (!item.is_number()) {
                fits = false;
                break;
            }
            const double v = item.get<double>();
            // Tested as a double before narrowing to float. The loop goes on after a value out of
            // range, since the single message below covers the whole list.
            if ((range.min && v < *range.min) || (range.max && v > *range.max)) fits = false;
            out.push_back(static_cast<float>(v));
        }
    }
    if (!fits) {
        reader.Expected(pointer, fmt::format("a list of {} numbers{}", count, RangeText(range)));
        return std::nullopt;
    }
    return out;
}

template <class E>
std::vector<ContentReader::Choice<E>> Choices(int first, int last, std::string_view (*name)(E)) {
    // Walks the underlying integers from `first` to `last` inclusive, so the enumerators must be
    // contiguous; one added after `last` is not offered until the caller's bound moves.
    std::vector<ContentReader::Choice<E>> list;
    for (int i = first; i <= last; ++i) {
        const E value = static_cast<E>(i);
        list.push_back({name(value), value});
    }
    return list;
}

std::string_view TierName(typeIA tier) {
    return EnumName(tier);
}
std::string_view TileName(typeTiles type) {
    return EnumName(type);
}
std::string_view TargetName(TargetType target) {
    return EnumName(target);
}
std::string_view EaseName(Ease ease) {
    return Easing::Name(ease);
}
std::string_view SideName(TypePlayer side) {
    switch (side) {
    case TypePlayer::Player:
        return "Player";
    case TypePlayer::Opponent_Online:
        return "Opponent_Online";
    case TypePlayer::Opponent_IA:
        return "Opponent_IA";
    }
    return "Unknown";
}

} // namespace

Vec2 ContentValues::ReadVec2(ContentReader& reader, std::string_view pointer, Vec2 fallback,
                             ContentRange range) {
    auto n = Numbers(reader, pointer, 2, range, false);
    return n ? Vec2((*n)[0], (*n)[1]) : fallback;
}

Vec2 ContentValues::RequiredVec2(ContentReader& reader, std::string_view pointer, ContentRange range) {
    auto n = Numbers(reader, pointer, 2, range, true);
    // After a problem both components take the lower bound, or 0 without one, e.g. (1, 1) for a
    // minimum of 1.
    return n ? Vec2((*n)[0], (*n)[1]) : Vec2(range.min.value_or(0), range.min.value_or(0));
}

Vec2 ContentValues::RequiredInterval(ContentReader& reader, std::string_view pointer, ContentRange range) {
    auto n = Numbers(reader, pointer, 2, range, true);
    if (!n) return Vec2(range.min.value_or(0), range.min.value_or(0));
    // Numbers has already checked both ends against the range, so either is usable: [5, 2] is
    // reported and collapses to (2, 2), which keeps lowest <= highest for the caller.
    if ((*n)[0] > (*n)[1]) {
        reader.Expected(pointer, "[lowest, highest] with lowest <= highest");
        return Vec2((*n)[1], (*n)[1]);
    }
    return Vec2((*n)[0], (*n)[1]);
}

Vec3 ContentValues::ReadVec3(ContentReader& reader, std::string_view pointer, Vec3 fallback) {
    auto n = Numbers(reader, pointer, 3, {}, false);
    return n ? Vec3((*n)[0], (*n)[1], (*n)[2]) : fallback;
}

Vec3 ContentValues::RequiredVec3(ContentReader& reader, std::string_view pointer) {
    auto n = Numbers(reader, pointer, 3, {}, true);
    return n ? Vec3((*n)[0], (*n)[1], (*n)[2]) : Vec3(0);
}

std::optional<Color> ContentValues::ParseColor(std::string_view text) {
    // The length test comes first because front() needs a non-empty text.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    unsigned value = 0;
    const char* begin = text.data() + 1;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value, 16);
    // from_chars stops at the first character that is not a hex digit, so `ptr != end` rejects
    // text such as "#12345G", whose first five digits would parse.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    if (text.size() == 7) return Color::Hex(value);
    // Eight digits carry alpha in the low byte: "#7BC95080" gives colour 0x7BC950 and alpha 0x80,
    // which is 128 / 255 or about 0.5.
    Color c = Color::Hex(value >> 8);
    c.a = static_cast<float>(value & 0xff) / 255.0f;
    return c;
}

Color ContentValues::ReadColor(ContentReader& reader, std::string_view pointer, Color fallback) {
    if (!reader.Has(pointer)) return fallback;
    const std::string text = reader.String(pointer, "");
    if (auto c = ParseColor(text)) return *c;
    reader.Expected(pointer, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return fallback;
}

Color ContentValues::RequiredColor(ContentReader& reader, std::string_view pointer) {
    // Checked here because ReadColor accepts a missing key without a problem.
    if (!reader.Has(pointer)) {
        reader.Expected(pointer, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return Color::White();
    }
    return ReadColor(reader, pointer, Color::White());
}

std::span<const ContentReader::Choice<Ease>> ContentValues::EaseChoices() {
    static const auto choices = Choices<Ease>(0, static_cast<int>(Ease::InOutBounce), EaseName);
    return choices;
}

std::span<const ContentReader::Choice<typeTiles>> ContentValues::TileChoices() {
    static const auto choices = Choices<typeTiles>(0, static_cast<int>(typeTiles::Arrow), TileName);
    return choices;
}

std::span<const ContentReader::Choice<TargetType>> ContentValues::TargetChoices() {
    static const auto choices = Choices<TargetType>(0, static_cast<int>(TargetType::Both), TargetName);
    return choices;
}

std::span<const ContentReader::Choice<typeIA>> ContentValues::TierChoices() {
    static const auto choices = Choices<typeIA>(0, static_cast<int>(typeIA::Tutorial), TierName);
    return choices;
}

std::span<const ContentReader::Choice<TypePlayer>> ContentValues::SideChoices() {
    static const auto choices = Choices<TypePlayer>(0, static_cast<int>(TypePlayer::Opponent_IA), SideName);
    return choices;
}

} // namespace ps
