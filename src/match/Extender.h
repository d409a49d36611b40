#pragma once
// Small functions shared by the game: vector tweaks, rounding, a fuzzy text comparison,
// compact number text, changes applied to a whole branch of the scene, Roman numerals for
// the round banner and an in-place shuffle.
#include "platform/core/MathTypes.h"
#include "platform/core/Random.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ps {

class SceneObject;
class Renderer;
class Material;

class Extender {
  public:
    static constexpr std::array<std::string_view, 20> romanNumber = {
        "I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",
        "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};

    static Vec3 SetX(Vec3 v, float value);
    static Vec3 SetY(Vec3 v, float value);
    static Vec3 SetZ(Vec3 v, float value);

    // Each component to `decimalPlaces` decimals, an exact half going to the even neighbour.
    static Vec3 Round(Vec3 vector3, int decimalPlaces);

    // Similarity of two texts in percent (100 when equal after SetWordNormal); negative when
    // txt1 is much longer than txt2.
    static float PourcentageWordSame(std::string_view txt1, std::string_view txt2);
    // Lower case without "the", "-", "&", double quotes or spaces.
    static std::string SetWordNormal(std::string_view text);
    // The whole of wordToCut first, then each of its pieces (split at spaces and commas) until
    // one scores pourcentAccepted or more; the last score computed.
    static float CheckWordPerWords(std::string_view txt2, std::string_view wordToCut, float pourcentAccepted);

    // At most three digits and a suffix: 998, 0.9k, 1.2k, 1.5M, ...
    static std::string ConvertFloat(float Score);

    // Every object below trans (not trans itself) goes to the layer named nameLayer; a name no
    // layer carries is logged and changes nothing.
    static void ChangeLayersRecursively(SceneObject& trans, std::string_view nameLayer);
    // Every mesh renderer (else skinned mesh renderer) below trans (not trans itself) shows mat
    // in all of its slots.
    static void ChangeMaterialRecursively(SceneObject& trans, const std::shared_ptr<Material>& mat);
    static void ChangeMaterialRecursively(Renderer& mr, const std::shared_ptr<Material>& mat);

    // "I" to "XX" for 1 to 20, "..." past them.
    static std::string GetRomainNumber(int index);

    // Every order equally likely (the game's seedable randomness).
    template <class T> static void Shuffle(std::vector<T>& list);
};

template <class T> void Extender::Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int p = 0; p < count - 1; ++p) {
        const int q = Random::Range(p, count); // never returns count: p to count - 1
        using std::swap;
        swap(list[p], list[q]);
    }
}

} // namespace ps
