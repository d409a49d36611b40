/*
 * Reads typed values out of one JSON section by pointer, collecting problems as it goes instead of
 * stopping at the first. The getters resolve their pointer through Find, which also notes it as
 * asked; a bad value is recorded and a fallback returned. Readers made for nested objects and list
 * items share one state with their parent, so errors from all depths land in one list with
 * pointers from the root. ReportUnreadKeys compares the file with the noted pointers, so it must
 * run after all the reads.
 */
#include "platform/content/ContentReader.h"

#include "platform/content/ContentDocument.h"

#include <fmt/format.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <unordered_set>

namespace ps {

// The state common to a reader and all those derived from it. The root is borrowed: the document
// or value must outlive every one of them.
struct ContentReader::Shared {
    std::string file;
    const nlohmann::json* root = nullptr;
    std::vector<ContentError> errors;
    std::vector<ContentError> warnings;
    std::unordered_set<std::string> asked; // every pointer read, with all its ancestors
    std::unordered_set<std::string> taken; // pointers read whole (Raw)
};

namespace {

// Gives File() something to return by reference when a reader has no shared state.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// A pointer given by the caller, with its leading '/' made sure of ("columns" -> "/columns").
std::string Normalised(std::string_view pointer) {
    if (pointer.empty() || pointer.front() == '/') return std::string(pointer);
    return "/" + std::string(pointer);
}

// Makes a key usable as one pointer step, where a bare '/' would split it: "a/b~c" becomes
// "a~1b~0c".
std::string EscapedToken(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// The reverse of EscapedToken, in a single pass so that a decoded '~' is not read again: "~01"
// gives "~1", not "/". A '~' followed by anything else stays as it is.
std::string UnescapedToken(std::string_view token) {
    std::string out;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] == '~' && i + 1 < token.size() && (token[i + 1] == '0' || token[i + 1] == '1')) {
            out += token[i + 1] == '0' ? '~' : '/';
            ++i;
        } else {
            out += token[i];
        }
    }
    return out;
}

// Refuses leading zeros, so an element has one spelling ("2", not "02"), and more than nine
// digits, so the sum below cannot overflow.
std::optional<std::size_t> ArrayIndex(std::string_view token) {
    if (token.empty() || token.size() > 9 || (token.size() > 1 && token.front() == '0')) return std::nullopt;
    std::size_t index = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    return index;
}

// The value as compact JSON for an error message. Invalid UTF-8 is replaced, since dump would
// otherwise throw on it.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    constexpr std::size_t longest = 48;
    if (text.size() > longest) {
        // Leaves room for the dots: at most 45 bytes and "..." make 48. If byte 45 continues a
        // character begun at byte 44, the cut moves back to 44 and drops that character whole.
        std::size_t cut = longest - 3;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut; // whole UTF-8 characters
        text = text.substr(0, cut) + "...";
    }
    return text;
}

// Begins with a space, ready to follow "a number"; empty when there are no bounds.
std::string RangeText(const ContentReader::Range& range) {
    if (range.min && range.max) return fmt::format(" from {} to {}", *range.min, *range.max);
    if (range.min) return fmt::format(" of at least {}", *range.min);
    if (range.max) return fmt::format(" of at most {}", *range.max);
    return {};
}

std::string CountText(const ContentReader::Range& count) {
    auto items = [](double n) { return fmt::format("{} item{}", n, n == 1 ? "" : "s"); };
    if (count.min && count.max) {
        if (*count.min == *count.max) return " of exactly " + items(*count.min);
        return fmt::format(" of {} to {}", *count.min, items(*count.max));
    }
    if (count.min) return " of at least " + items(*count.min);
    if (count.max) return " of at most " + items(*count.max);
    return {};
}

// Both bounds are inclusive, and an absent one lets everything through.
bool Within(double value, const ContentReader::Range& range) {
    return (!range.min || value >= *range.min) && (!range.max || value <= *range.max);
}

std::string NamesText(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::string_view name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

} // namespace

// A section no file gave leaves root and node null: optional reads then yield their fallbacks and
// required ones record an error.
ContentReader::ContentReader(const ContentDocument& document, std::string_view fileName)
    : shared(std::make_shared<Shared>()) {
    shared->file = std::string(fileName);
    shared->root = document.Section(ContentDocument::SectionNameOf(fileName));
    node = shared->root;
}

ContentReader::ContentReader(const nlohmann::json& value, std::string_view fileName)
    : shared(std::make_shared<Shared>()) {
    shared->file = std::string(fileName);
    shared->root = &value;
    node = shared->root;
}

// The path is the full pointer from the root, so what a derived reader records needs no help from
// its parent.
ContentReader::ContentReader(std::shared_ptr<Shared> shared, const nlohmann::json* node, std::string path)
    : shared(std::move(shared)), node(node), path(std::move(path)) {}

const std::string& ContentReader::File() const {
    return shared ? shared->file : EmptyText();
}

// Resolves a pointer relative to this reader; full is filled in even when the result is null,
// because errors about missing values need it. With path "/rounds/2" and pointer "columns", full
// is "/rounds/2/columns". An empty pointer gives the reader's own value.
const nlohmann::json* ContentReader::Find(std::string_view pointer, std::string& full) const {
    const std::string relative = Normalised(pointer);
    full = path + relative;
    // The ancestors count as asked too, here "/rounds" and "/rounds/2"; otherwise ReportUnreadKeys
    // would call "rounds" unknown and not look inside it.
    for (std::size_t slash = full.find('/', 1); slash != std::string::npos; slash = full.find('/', slash + 1))
        shared->asked.insert(full.substr(0, slash));
    shared->asked.insert(full);

    const nlohmann::json* at = node;
    std::size_t start = 1;
    // The test is <= so that a pointer ending in '/' still looks up its last, empty key; after the
    // last token start is size + 1, which ends the loop.
    while (at && start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        const std::string token = UnescapedToken(std::string_view(relative).substr(start, end - start));
        if (at->is_object()) {
            auto it = at->find(token);
            at = it == at->end() ? nullptr : &*it;
        } else if (at->is_array()) {
            auto index = ArrayIndex(token);
            at = index && *index < at->size() ? &(*at)[*index] : nullptr;
        } else {
            at = nullptr;
        }
        start = end + 1;
    }
    return at;
}

// A JSON null counts as present, here and in the getters, which then report it as the wrong type.
// Asking also makes the key known to ReportUnreadKeys.
bool ContentReader::Has(std::string_view pointer) const {
    std::string full;
    return Find(pointer, full) != nullptr;
}

void ContentReader::Record(const std::string& full, std::string message) {
    shared->errors.push_back({shared->file, full, std::move(message)});
}

void ContentReader::RecordExpected(const std::string& full, const nlohmann::json* value,
                                   std::string_view what) {
    if (value)
        Record(full, fmt::format("expected {}, got {}", what, Shown(*value)));
    else
        Record(full, fmt::format("missing, expected {}", what));
}

// Shared by the int and float getters. The result is empty both for an absent value and for a
// refused one; the second has been recorded by then, as has the first when required.
std::optional<double> ContentReader::Number(std::string_view pointer, bool required, bool whole, Range range,
                                            Range limit) {
    std::string full;
    const nlohmann::json* value = Find(pointer, full);
    const std::string kind = whole ? "a whole number" : "a number";
    const std::string what = kind + RangeText(range);
    if (!value) {
        if (required) RecordExpected(full, nullptr, what);
        return std::nullopt;
    }
    if (!value->is_number()) {
        RecordExpected(full, value, what);
        return std::nullopt;
    }
    // A whole number is judged by value, not by spelling: 3.0 passes as 3, 3.5 does not.
    const double number = value->get<double>();
    if (!std::isfinite(number) || (whole && std::floor(number) != number) || !Within(number, range)) {
        RecordExpected(full, value, what);
        return std::nullopt;
    }
    // Without a range, 3000000000 gets past the check above and is stopped here by IntLimit,
    // before Int would cast it.
    if (!Within(number, limit)) { // the caller set no bound this tight: name the type's own
        RecordExpected(full, value, kind + RangeText(limit));
        return std::nullopt;
    }
    return number;
}

namespace {
constexpr ContentReader::Range IntLimit{.min = INT_MIN, .max = INT_MAX};
// The lower bound is -FLT_MAX because FLT_MIN is the smallest positive normal float, not the most
// negative one.
constexpr ContentReader::Range FloatLimit{.min = -FLT_MAX, .max = FLT_MAX};
} // namespace

// The fallback is returned as given, without a check against the range.
int ContentReader::Int(std::string_view pointer, int fallback, Range range) {
    auto number = Number(pointer, false, true, range, IntLimit);
    return number ? static_cast<int>(*number) : fallback;
}

// After an error the caller still gets a number to go on with: the lower bound, or 0 without one.
// Ok() tells whether it is real.
int ContentReader::RequiredInt(std::string_view pointer, Range range) {
    auto number = Number(pointer, true, true, range, IntLimit);
    return number ? static_cast<int>(*number) : static_cast<int>(range.min.value_or(0));
}

float ContentReader::Float(std::string_view pointer, float fallback, Range range) {
    auto number = Number(pointer, false, false, range, FloatLimit);
    return number ? static_cast<float>(*number) : fallback;
}

float ContentReader::RequiredFloat(std::string_view pointer, Range range) {
    auto number = Number(pointer, true, false, range, FloatLimit);
    return number ? static_cast<float>(*number) : static_cast<float>(range.min.value_or(0));
}

bool ContentReader::Bool(std::string_view pointer, bool fallback) {
    std::string full;
    const nlohmann::json* value = Find(pointer, full);
    if (value && value->is_boolean()) return value->get<bool>();
    if (value) RecordExpected(full, value, "true or false");
    return fallback;
}

// Records only the missing case; Bool then finds nothing and stays silent, or reports a wrong type
// itself, so there is one error either way. RequiredString works the same way.
bool ContentReader::RequiredBool(std::string_view pointer) {
    std::string full;
    if (!Find(pointer, full)) RecordExpected(full, nullptr, "true or false");
    return Bool(pointer, false);
}

std::string ContentReader::String(std::string_view pointer, std::string_view fallback) {
    std::string full;
    const nlohmann::json* value = Find(pointer, full);
    if (value && value->is_string()) return value->get<std::string>();
    if (value) RecordExpected(full, value, "a text");
    return std::string(fallback);
}

std::string ContentReader::RequiredString(std::string_view pointer) {
    std::string full;
    if (!Find(pointer, full)) RecordExpected(full, nullptr, "a text");
    return String(pointer, {});
}

// Gives the index of the exactly matching name, case included. Text outside the list and values
// that are not text get the same message, which lists the names.
std::optional<std::size_t> ContentReader::Pick(std::string_view pointer,
                                               const std::vector<std::string_view>& names, bool required) {
    std::string full;
    const nlohmann::json* value = Find(pointer, full);
    const std::string what = "one of " + NamesText(names);
    if (!value) {
        if (required) RecordExpected(full, nullptr, what);
        return std::nullopt;
    }
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == text) return i;
    }
    RecordExpected(full, value, what);
    return std::nullopt;
}

std::string ContentReader::OneOf(std::string_view pointer, std::string_view fallback,
                                 std::span<const std::string_view> names) {
    std::vector<std::string_view> list(names.begin(), names.end());
    auto index = Pick(pointer, list, false);
    return std::string(index ? names[*index] : fallback);
}

// An empty text stands for failure, with the error already recorded.
std::string ContentReader::RequiredOneOf(std::string_view pointer, std::span<const std::string_view> names) {
    std::vector<std::string_view> list(names.begin(), names.end());
    auto index = Pick(pointer, list, true);
    return index ? std::string(names[*index]) : std::string();
}

// Returns a usable reader even without an object: its node is null, so optional reads below give
// their fallbacks while their pointers are still noted as known keys.
ContentReader ContentReader::Nested(std::string_view pointer, bool required) {
    std::string full;
    const nlohmann::json* value = Find(pointer, full);
    if (value && !value->is_object()) {
        RecordExpected(full, value, "an object of named values");
        // Without this an array would go on answering pointers such as "/0" as if it were the
        // object.
        value = nullptr;
    } else if (!value && required) {
        RecordExpected(full, nullptr, "an object of named values");
    }
    return ContentReader(shared, value, full);
}

ContentReader ContentReader::Object(std::string_view pointer) {
    return Nested(pointer, false);
}

ContentReader ContentReader::RequiredObject(std::string_view pointer) {
    return Nested(pointer, true);
}

// One reader for each element, or an empty list when the value is absent, not an array or of the
// wrong length; an optional list that is absent adds no error.
std::vector<ContentReader> ContentReader::List(std::string_view pointer, Range count, bool required) {
    std::string full;
    const nlohmann::json* value = Find(pointer, full);
    const std::string what = "a list" + CountText(count);
    std::vector<ContentReader> items;
    if (!value) {
        if (required) RecordExpected(full, nullptr, what);
        return items;
    }
    if (!value->is_array()) {
        RecordExpected(full, value, what);
        return items;
    }
    if (!Within(static_cast<double>(value->size()), count)) {
        Record(full,
               fmt::format("expected {}, got {} item{}", what, value->size(), value->size() == 1 ? "" : "s"));
        return items;
    }
    items.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        std::string itemPath = fmt::format("{}/{}", full, i);
        shared->asked.insert(itemPath);
        // The readers point into the array itself, so it must not change while they are in use.
        items.push_back(ContentReader(shared, &(*value)[i], std::move(itemPath)));
    }
    return items;
}

std::vector<ContentReader> ContentReader::Items(std::string_view pointer, Range count) {
    return List(pointer, count, false);
}

std::vector<ContentReader> ContentReader::RequiredItems(std::string_view pointer, Range count) {
    return List(pointer, count, true);
}

// Hands over the value unchecked, null if absent. Marking it taken exempts everything below it
// from ReportUnreadKeys, which cannot know what the caller reads there.
const nlohmann::json* ContentReader::Raw(std::string_view pointer) {
    std::string full;
    const nlohmann::json* value = Find(pointer, full);
    shared->taken.insert(full);
    return value;
}

// For checks made by the caller: the message shows the value found, or says that it is missing.
void ContentReader::Expected(std::string_view pointer, std::string_view what) {
    std::string full;
    const nlohmann::json* value = Find(pointer, full);
    RecordExpected(full, value, what);
}

// Does not go through Find, so naming a pointer here does not make its key a known one.
void ContentReader::Problem(std::string_view pointer, std::string message) {
    Record(path + Normalised(pointer), std::move(message));
}

// Kept apart from the errors, so a warning leaves Ok() true.
void ContentReader::Warn(std::string_view pointer, std::string message) {
    shared->warnings.push_back({shared->file, path + Normalised(pointer), std::move(message), true});
}

// Speaks for the whole shared state: an error recorded by any related reader makes it false.
bool ContentReader::Ok() const {
    return shared->errors.empty();
}

const std::vector<ContentError>& ContentReader::Errors() const {
    return shared->errors;
}

const std::vector<ContentError>& ContentReader::Warnings() const {
    return shared->warnings;
}

// Starts from the root whichever reader it is called on, and adds its errors after those of the
// reads.
void ContentReader::ReportUnreadKeys() {
    // Keys the game reads under a pointer, present in the file or not: the hint for a typo.
    auto knownUnder = [this](const std::string& parent) {
        std::vector<std::string> known;
        for (const std::string& asked : shared->asked) {
            // The size test skips the parent itself and keeps the index below in bounds; the '/'
            // test keeps "/roundsExtra" from passing as a child of "/rounds".
            if (asked.size() <= parent.size() + 1 || asked.compare(0, parent.size(), parent) != 0 ||
                asked[parent.size()] != '/')
                continue;
            std::string_view rest = std::string_view(asked).substr(parent.size() + 1);
            // Direct children only: under "/a", "/a/b" gives "b" while "/a/b/c" is passed over,
            // its ancestor "/a/b" being in the set by itself.
            if (rest.find('/') == std::string_view::npos) known.push_back(UnescapedToken(rest));
        }
        // The set has no order of its own; sorting keeps the message stable.
        std::sort(known.begin(), known.end());
        return known;
    };
    // A lambda cannot name itself, so it gets itself as an argument to recurse.
    auto walk = [&](auto& self, const nlohmann::json& value, const std::string& at) -> void {
        if (shared->taken.count(at)) return;
        // Elements are not themselves tested for being asked, but the keys of objects among them
        // are.
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                self(self, value[i], fmt::format("{}/{}", at, i));
            return;
        }
        if (!value.is_object()) return;
        for (auto& [key, member] : value.items()) {
            // Such a key is let through with all it holds, so "_note" is not reported.
            if (!key.empty() && key.front() == '_') continue;
            // Escaped to match the noted pointers: the key "a/b" is looked up as "/a~1b".
            const std::string memberPath = at + "/" + EscapedToken(key);
            if (!shared->asked.count(memberPath)) {
                std::vector<std::string> known = knownUnder(at);
                std::string message = fmt::format("unknown key \"{}\"", key);
                if (!known.empty()) message += fmt::format(" (known here: {})", fmt::join(known, ", "));
                Record(memberPath, std::move(message));
                // Not entered, so an unknown object yields one error rather than one for each key
                // inside.
                continue;
            }
            self(self, member, memberPath);
        }
    };
    if (shared->root) walk(walk, *shared->root, "");
}

} // namespace ps
