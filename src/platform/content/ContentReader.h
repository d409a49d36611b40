#pragma once
// Typed, checked reads of one content file. Every read names its value by a JSON Pointer
// relative to the reader ("/rounds/0/columns"; "" is the reader's own value) and either
// gives a fallback (the design's default, kept in code; the content may override it) or
// is Required. A value of the wrong type, out of its range or not one of its names is
// recorded as a ContentError and the read returns the fallback, so a validator reads on
// and the caller reports the first error.
//
//   ContentReader r(document, "board.json");
//   int lives = r.Int("/lives", 3, {.min = 1, .max = 9});
//   for (ContentReader round : r.RequiredItems("/rounds", {.min = 1})) {
//       int columns = round.RequiredInt("/columns", {.min = 2, .max = 12});
//       Side first = round.Enum("/first", Side::Human, SideChoices); // Choice<Side>[]
//   }
//   if (!r.Ok()) ... r.Errors().front().Line()
//
// The reader also remembers what it was asked for, so keys that nothing reads (usually a
// typo) can be reported afterwards (ReportUnreadKeys).
#include "platform/content/ContentError.h"
#include "platform/content/ContentRange.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ps {

class ContentDocument;

class ContentReader {
  public:
    using Range = ContentRange;
    // One accepted name of an enumeration.
    template <class E> struct Choice {
        std::string_view name;
        E value;
    };

    // A section of a document; a section without a file reads as absent (fallbacks apply,
    // required values are reported missing).
    ContentReader(const ContentDocument& document, std::string_view fileName);
    // A JSON value standing for the whole of fileName (tests, single values).
    ContentReader(const nlohmann::json& value, std::string_view fileName);

    const std::string& File() const;
    // The JSON Pointer of this reader's value within its file.
    const std::string& Path() const { return path; }
    bool Exists() const { return node != nullptr; }
    bool Has(std::string_view pointer) const;

    int Int(std::string_view pointer, int fallback, Range range = {});
    int RequiredInt(std::string_view pointer, Range range = {});
    float Float(std::string_view pointer, float fallback, Range range = {});
    float RequiredFloat(std::string_view pointer, Range range = {});
    bool Bool(std::string_view pointer, bool fallback);
    bool RequiredBool(std::string_view pointer);
    std::string String(std::string_view pointer, std::string_view fallback);
    std::string RequiredString(std::string_view pointer);

    // A text that must be one of names.
    std::string OneOf(std::string_view pointer, std::string_view fallback,
                      std::span<const std::string_view> names);
    std::string RequiredOneOf(std::string_view pointer, std::span<const std::string_view> names);

    // An enumeration by name: r.Enum("/ease", Ease::OutQuad, EaseChoices).
    template <class E>
    E Enum(std::string_view pointer, E fallback, std::type_identity_t<std::span<const Choice<E>>> choices) {
        auto index = Pick(pointer, NamesOf(choices), false);
        return index ? choices[*index].value : fallback;
    }
    // r.RequiredEnum<Ease>("/ease", EaseChoices)
    template <class E>
    E RequiredEnum(std::string_view pointer, std::type_identity_t<std::span<const Choice<E>>> choices) {
        auto index = Pick(pointer, NamesOf(choices), true);
        return index ? choices[*index].value : choices.front().value;
    }

    // A nested object. Absent: a reader of nothing (its reads take their fallbacks).
    ContentReader Object(std::string_view pointer);
    ContentReader RequiredObject(std::string_view pointer);
    // The items of a list, one reader each (an item's own value is read with the pointer "").
    // count bounds the number of items; absent reads as an empty list.
    std::vector<ContentReader> Items(std::string_view pointer, Range count = {});
    std::vector<ContentReader> RequiredItems(std::string_view pointer, Range count = {});

    // The value as it stands, for free-form data; everything under it counts as read.
    const nlohmann::json* Raw(std::string_view pointer);

    // Custom checks (an impossible combination of values): "expected <what>, got <value>",
    // or "missing, expected <what>" when the value is absent.
    void Expected(std::string_view pointer, std::string_view what);
    // Records message as it stands.
    void Problem(std::string_view pointer, std::string message);
    // A fault the game handles while playing: reported as a warning, the content is still valid.
    void Warn(std::string_view pointer, std::string message);

    bool Ok() const;
    // Every problem so far, in the order found, shared by all readers of the same file.
    const std::vector<ContentError>& Errors() const;
    const std::vector<ContentError>& Warnings() const;

    // Records a problem for every object member of the file that no read asked for
    // (keys starting with "_" are free for notes). Run after all reads of the file.
    void ReportUnreadKeys();

  private:
    struct Shared;
    ContentReader(std::shared_ptr<Shared> shared, const nlohmann::json* node, std::string path);

    // The value at pointer (null when absent); full receives its pointer within the file.
    const nlohmann::json* Find(std::string_view pointer, std::string& full) const;
    // range is the caller's; the value must also fit the type (limit).
    // range is the caller's; the value must also fit the type (limit).
    std::optional<double> Number(std::string_view pointer, bool required, bool whole, Range range,
                                 Range limit);
    std::optional<std::size_t> Pick(std::string_view pointer, const std::vector<std::string_view>& names,
                                    bool required);
    std::vector<ContentReader> List(std::string_view pointer, Range count, bool required);
    ContentReader Nested(std::string_view pointer, bool required);
    void Record(const std::string& full, std::string message);
    void RecordExpected(const std::string& full, const nlohmann::json* value, std::string_view what);

    template <class E> static std::vector<std::string_view> NamesOf(std::span<const Choice<E>> choices) {
        std::vector<std::string_view> names;
        names.reserve(choices.size());
        for (const Choice<E>& choice : choices)
            names.push_back(choice.name);
        return names;
    }

    std::shared_ptr<Shared> shared;
    const nlohmann::json* node = nullptr;
    std::string path;
};

} // namespace ps
