/*
 * Stateless helpers for vectors, loose text comparison, short score texts, layers, materials and
 * Roman numerals. CheckWordPerWords builds on PourcentageWordSame, which first simplifies both
 * texts with SetWordNormal and then counts their differences with EditDistance. The walks over
 * layers and materials begin at the children, so the object passed in keeps its own.
 */
#include "match/Extender.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ps {
namespace {

// The index is the number of times ConvertFloat has divided by 1000, so the order matters.
constexpr std::array<std::string_view, 57> scoreSuffixes = {
    "",   "k",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj",
    "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay",
    "az", "ba", "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn",
    "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz"};

// Every non-overlapping occurrence, left to right, in one pass.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // Builds a new string, so inserted text is never searched again. The searched text must not be
    // empty, or the position would never advance.
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        out.append(text, from, at - from);
        out.append(with);
        from = at + what.size();
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

// The fewest single-character insertions, removals and replacements that turn a into b; "cat" to
// "cart" is 1.
int EditDistance(std::string_view a, std::string_view b) {
    // Two rows of the (n + 1) x (m + 1) table are enough.
    std::vector<int> previous(b.size() + 1), row(b.size() + 1);
    // From an empty a, reaching the first j characters of b takes j insertions.
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // The cheapest of dropping a character of a, adding one of b, or replacing one, which
            // is free when they are equal.
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + cost});
        }
        // The finished row is now in previous, which is why the result is read from there.
        std::swap(previous, row);
    }
    return previous[b.size()];
}

void ChangeLayersBelow(SceneObject& object, int layer) {
    for (Transform* child : object.GetTransform().Children()) {
        child->Object().SetLayer(layer);
        ChangeLayersBelow(child->Object(), layer);
    }
}

} // namespace

// v is a copy, so the caller's vector is unchanged.
Vec3 Extender::SetX(Vec3 v, float value) {
    v.x = value;
    return v;
}

Vec3 Extender::SetY(Vec3 v, float value) {
    v.y = value;
    return v;
}

Vec3 Extender::SetZ(Vec3 v, float value) {
    v.z = value;
    return v;
}

Vec3 Extender::Round(Vec3 vector3, int decimalPlaces) {
    // To one decimal, 1.25 becomes 12.5, rounds to 12 and gives 1.2. Zero or negative places round
    // to whole numbers.
    float factor = 1;
    for (int i = 0; i < decimalPlaces; ++i)
        factor *= 10;
    // nearbyint in the default rounding mode sends an exact half to the even neighbour.
    return {std::nearbyint(vector3.x * factor) / factor, std::nearbyint(vector3.y * factor) / factor,
            std::nearbyint(vector3.z * factor) / factor};
}

std::string Extender::SetWordNormal(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Runs after lowercasing so that "The" matches too. It also cuts inside words: "other" becomes
    // "or".
    ReplaceAll(out, "the", "");
    std::erase(out, '-');
    std::erase(out, '&');
    // Quotes become spaces and vanish with them in the next step.
    std::replace(out.begin(), out.end(), '"', ' ');
    std::erase(out, ' ');
    return out;
}

float Extender::PourcentageWordSame(std::string_view txt1, std::string_view txt2) {
    if (txt1.empty() || txt2.empty()) return 0;
    const std::string a = SetWordNormal(txt1);
    const std::string b = SetWordNormal(txt2);
    const int m = static_cast<int>(b.size());
    // A second text with nothing left, such as "The", counts as a full match; this also avoids
    // dividing by zero.
    if (m == 0) return 100;
    const int d = EditDistance(a, b);
    // Measured against the second text, so order matters: "cat" against "cart" gives 75, the
    // reverse 67. A much longer first text gives a negative result.
    const int percent = 100 - (100 * d) / m; // whole percent, truncated
    return static_cast<float>(percent);
}

float Extender::CheckWordPerWords(std::string_view txt2, std::string_view wordToCut, float pourcentAccepted) {
    if (txt2.empty() || wordToCut.empty()) return 0;
    float r = PourcentageWordSame(txt2, wordToCut);
    if (r >= pourcentAccepted) return r;
    // The whole text fell short, so each piece between spaces or commas is tried. The first to
    // reach the threshold wins; failing that, the last piece's score is returned, not the best.
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = wordToCut.find_first_of(" ,", from);
        const std::string_view piece = wordToCut.substr(from, at == std::string_view::npos ? at : at - from);
        r = PourcentageWordSame(txt2, piece);
        if (r >= pourcentAccepted || at == std::string_view::npos) break;
        from = at + 1;
    }
    return r;
}

std::string Extender::ConvertFloat(float Score) {
    std::size_t i = 0;
    while (i < scoreSuffixes.size() && Score >= 999) {
        ++i;
        // Keeps one decimal, cut rather than rounded: 12345 becomes 123, then 12.3, shown as
        // "12.3k". 999 already steps, to "0.9k".
        Score = std::floor(Score / 100) / 10;
    }
    // Only an infinite score runs past the last suffix; it keeps the last one.
    const std::string_view suffix = scoreSuffixes[std::min(i, scoreSuffixes.size() - 1)];
    // Whole values drop the decimal, so 2000 reads "2k".
    if (Score != std::trunc(Score)) return fmt::format("{:.1f}{}", Score, suffix);
    return fmt::format("{:.0f}{}", Score, suffix);
}

void Extender::ChangeLayersRecursively(SceneObject& trans, std::string_view nameLayer) {
    const int layer = Layers::NameToLayer(nameLayer);
    // An unknown name changes nothing.
    if (layer < 0) {
        Log::Error("ChangeLayersRecursively: no layer is called \"{}\"", nameLayer);
        return;
    }
    ChangeLayersBelow(trans, layer);
}

void Extender::ChangeMaterialRecursively(SceneObject& trans, const MaterialRef& mat) {
    for (Transform* child : trans.GetTransform().Children()) {
        SceneObject& object = child->Object();
        if (auto* mesh = object.GetComponent<MeshRenderer>())
            ChangeMaterialRecursively(*mesh, mat);
        else if (auto* skinned = object.GetComponent<SkinnedMeshRenderer>())
            ChangeMaterialRecursively(*skinned, mat);
        // Goes deeper whether or not this child had a renderer.
        ChangeMaterialRecursively(object, mat);
    }
}

void Extender::ChangeMaterialRecursively(Renderer& mr, const MaterialRef& mat) {
    if (mr.MaterialCount() == 1) {
        mr.SetSharedMaterial(mat);
        return;
    }
    // Fills every material slot, keeping their number.
    mr.SetMaterials(std::vector<MaterialRef>(static_cast<std::size_t>(mr.MaterialCount()), mat));
}

std::string Extender::GetRomainNumber(int index) {
    // Counts from 1, so index 1 reads entry 0; numbers outside the table give dots.
    if (index >= 1 && index <= static_cast<int>(romanNumber.size()))
        return std::string(romanNumber[static_cast<std::size_t>(index - 1)]);
    return "...";
}

} // namespace ps
