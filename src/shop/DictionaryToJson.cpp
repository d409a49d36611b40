/*
 * Writes equip records as JSON text and finds a category's id in such text by cutting it up rather
 * than parsing it. SaveFileText joins the output of ToJson; SavedIdIn relies on Split and
 * FirstNumber to go the other way.
 */
#include "shop/DictionaryToJson.h"

#include "platform/store/Json.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <optional>

namespace ps {
namespace {

// Empty pieces are dropped, so "{a}{b}" split at braces gives just a and b. The pieces are views
// into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The loop goes one past the end so that the last piece is closed too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && separators.find(text[i]) == std::string_view::npos) continue;
        if (i > start) pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return pieces;
}

// The first run of decimal digits, or 0 when there is none (or it does not fit).
int FirstNumber(std::string_view text) {
    const auto begin = std::find_if(text.begin(), text.end(), [](char c) { return std::isdigit(c) != 0; });
    if (begin == text.end()) return 0;
    const auto end = std::find_if(begin, text.end(), [](char c) { return std::isdigit(c) == 0; });
    // Nine digits are sure to fit an int; ten may not.
    if (end - begin > 9) return 0;
    int n = 0;
    for (auto it = begin; it != end; ++it)
        n = n * 10 + (*it - '0');
    return n;
}

} // namespace

std::string DictionaryToJson::ToJson() const {
    return fmt::format("{{\"ShopCategoryItem\":{},\"SavedItemID\":{}}}", static_cast<int>(ShopCategoryItem),
                       Json::Dump(nlohmann::json(SavedItemID)));
}

std::string SaveFileText(const SaveDictionnary& map) {
    std::string text;
    for (const auto& [category, id] : map)
        text += DictionaryToJson{category, id}.ToJson();
    return text;
}

// For category 2, the first part of a record yields 2, and the second loses its quotes and
// everything up to the colon, leaving Hop. Ids must be free of commas, braces and quotes to come
// back whole.
std::optional<std::string> SavedIdIn(std::string_view text, ShopCategoryItem category) {
    for (std::string_view piece : Split(text, "{}")) {
        const std::vector<std::string_view> parts = Split(piece, ",");
        if (parts.size() < 2 || FirstNumber(parts[0]) != static_cast<int>(category)) continue;
        std::string value;
        for (char c : parts[1])
            if (c != '"') value += c;
        if (const auto colon = value.find(':'); colon != std::string::npos) value.erase(0, colon + 1);
        return value;
    }
    return std::nullopt;
}

} // namespace ps
