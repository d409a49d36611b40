/*
 * Checks helpers for vectors, text matching, number formatting, shuffling and walks over the scene
 * tree. Most of the pure functions run through tables of input and expected output, and the input
 * is printed on failure to tell which row broke. The shuffle takes no generator, so its tests
 * first create an Engine whose seed fixes the random sequence. The scene tests share a fixture
 * with an engine and three materials, build small trees in it, and check both what changed and
 * what had to stay.
 */
#include "match/Extender.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Layers.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace glm {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to live in glm, the namespace
// of the vector type; failed comparisons then show the coordinates.
void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
} // namespace glm

namespace ps {
namespace {

TEST(ExtenderTest, SettersReplaceOneComponentOnly) {
    const Vec3 v{1, 2, 3};
    EXPECT_EQ(Extender::SetX(v, 9), Vec3(9, 2, 3));
    EXPECT_EQ(Extender::SetY(v, 9), Vec3(1, 9, 3));
    EXPECT_EQ(Extender::SetZ(v, 9), Vec3(1, 2, 9));
}

TEST(ExtenderTest, RoundSendsHalvesToTheEvenNeighbour) {
    struct Case {
        Vec3 in;
        int places;
        Vec3 out;
    };
    // Halves such as 1.25 and 2.5 are exact in binary, so they are true ties: at one place 1.25
    // goes to 1.2 and 2.75 to 2.8, both ending in an even digit.
    const Case cases[] = {
        {{1.25f, 2.75f, -0.5f}, 1, {1.2f, 2.8f, -0.5f}},
        {{1.5f, 2.5f, -0.5f}, 0, {2, 2, 0}},
        {{3.5f, -2.5f, -3.5f}, 0, {4, -2, -4}},
        {{2.4f, 2.6f, -2.6f}, 0, {2, 3, -3}},
        {{3.14159f, 2.71828f, -1.41421f}, 2, {3.14f, 2.72f, -1.41f}},
        {{1.5f, 7.25f, -8.9f}, -2, {2, 7, -9}}, // no places below zero
    };
    for (const Case& c : cases) {
        const Vec3 r = Extender::Round(c.in, c.places);
        EXPECT_FLOAT_EQ(r.x, c.out.x) << c.in.x << " to " << c.places;
        EXPECT_FLOAT_EQ(r.y, c.out.y) << c.in.y << " to " << c.places;
        EXPECT_FLOAT_EQ(r.z, c.out.z) << c.in.z << " to " << c.places;
    }
}

TEST(ExtenderTest, SetWordNormalStepsInOrder) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The word "the" is removed inside other words too: "THE OTHER" is lowered to "the other",
    // loses it twice to become " or", and ends as "or" once the spaces go.
    const Case cases[] = {
        {"The Blue-Cat & Co", "bluecatco"},
        {"THE OTHER", "or"},
        {"ththee", "the"},       // one pass: what the removal joins stays
        {"t-he", "the"},         // "the" goes before the dashes do
        {"say \"hi\"", "sayhi"}, // quotes become spaces, then spaces go
        {"A&B-C  D", "abcd"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extender::SetWordNormal(c.in), c.out) << c.in;
}

TEST(ExtenderTest, PourcentageWordSame) {
    struct Case {
        const char* a;
        const char* b;
        float percent;
    };
    // The score is 100 minus 100 times the edit distance over the length of the second text, so
    // swapping the arguments can change it. The quotient is truncated before the subtraction: for
    // "dogs" and "dog" 100 / 3 gives 33 and the score 67, where truncating the difference would
    // give 66. A text that is empty from the start scores 0, while a second text that only becomes
    // empty by normalising scores 100.
    const Case cases[] = {
        {"flaw", "lawn", 50}, // distance 2 over 4
        {"dog", "dogs", 75},  // distance 1 over 4
        {"dogs", "dog", 67},  // 100 - 100 / 3, truncated
        {"a", "abc", 34},     // 100 - 200 / 3
        {"Big-Cat", "big cat", 100},
        {"abcdefgh", "ab", -200}, // a much longer first text goes negative
        {"cat", "The", 100},      // the second text normalises to nothing
        {"", "cat", 0},
        {"cat", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extender::PourcentageWordSame(c.a, c.b), c.percent) << c.a << " / " << c.b;
}

TEST(ExtenderTest, CheckWordPerWordsReturnsTheLastScoreComputed) {
    struct Case {
        const char* txt2;
        const char* wordToCut;
        float accepted;
        float result;
    };
    // The whole text is scored first, then its pieces from left to right, and the first score that
    // reaches the accepted value ends the search. If none does, the last score comes back even
    // though it is below that value, so a caller has to compare the result with the threshold
    // again.
    const Case cases[] = {
        {"cat", "big cat", 90, 100}, // whole text 50, then "big" 0, then "cat" 100
        {"big cat", "big cat", 90, 100},
        {"cat", "dog bat", 90, 67},   // "dog" 0, "bat" 67: none accepted, the last one
        {"cat", "bat dog", 90, 0},    // the last, not the best
        {"cat", "bat ", 60, 67},      // the whole text is accepted before any split
        {"cat", "bat ", 90, 0},       // the empty piece after the space counts
        {"cat", "dog,,cat", 90, 100}, // commas split too
        {"", "cat", 0, 0},
        {"cat", "", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extender::CheckWordPerWords(c.txt2, c.wordToCut, c.accepted), c.result)
            << c.txt2 << " / " << c.wordToCut << " at " << c.accepted;
}

TEST(ExtenderTest, ConvertFloatKeepsAtMostThreeDigitsAndASuffix) {
    struct Case {
        float score;
        const char* text;
    };
    // The score is divided by 1000 while it is at least 999, and digits past the first decimal are
    // cut, not rounded: 999999 becomes 999.999, still large enough for a second division, and then
    // 0.999999, shown as "0.9M". FLT_MAX takes twelve divisions, through k, M, B, T and aa up to
    // ah. Infinity never shrinks, so there the end of the suffix list is what stops the loop.
    const Case cases[] = {
        {0, "0"},
        {998, "998"},
        {999, "0.9k"},
        {1000, "1k"},
        {1234, "1.2k"},
        {12.34f, "12.3"},
        {-5000, "-5000"}, // only scores of 999 and above shrink
        {999999, "0.9M"},
        {1.5e6f, "1.5M"},
        {123456789.0f, "123.4M"},
        {1e9f, "1B"},
        {1e12f, "1T"},
        {1e15f, "1aa"},
        {FLT_MAX, "340.2ah"},
        {std::numeric_limits<float>::infinity(), "infbz"}, // runs out of suffixes, keeps the last
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extender::ConvertFloat(c.score), c.text) << c.score;
}

TEST(ExtenderTest, GetRomainNumber) {
    struct Case {
        int index;
        const char* text;
    };
    const Case cases[] = {{1, "I"},    {4, "IV"},  {9, "IX"},   {10, "X"},   {14, "XIV"}, {18, "XVIII"},
                          {19, "XIX"}, {20, "XX"}, {21, "..."}, {99, "..."}, {0, "..."},  {-1, "..."}};
    for (const Case& c : cases)
        EXPECT_EQ(Extender::GetRomainNumber(c.index), c.text) << c.index;
}

TEST(ExtenderTest, ShuffleKeepsEveryElementAndReachesEveryOrder) {
    Engine engine(7);
    std::vector<int> tiny;
    Extender::Shuffle(tiny);
    EXPECT_TRUE(tiny.empty());
    std::vector<int> one{5};
    Extender::Shuffle(one);
    EXPECT_EQ(one, std::vector{5});

    std::vector<std::string> words{"a", "b", "c", "d", "e", "f", "g", "h"};
    // Each of the 64 cells expects 400 / 8 = 50 hits, so a zero means a position the shuffle
    // cannot reach, not bad luck.
    std::vector<std::vector<int>> seen(8, std::vector<int>(8, 0)); // [element][position]
    for (int run = 0; run < 400; ++run) {
        std::vector<std::string> shuffled = words;
        Extender::Shuffle(shuffled);
        std::vector<std::string> sorted = shuffled;
        // The words start in sorted order, so sorting the shuffled copy must restore them; a lost
        // or doubled element would show here.
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, words);
        for (int p = 0; p < 8; ++p)
            ++seen[shuffled[p][0] - 'a'][p];
    }
    for (int e = 0; e < 8; ++e)
        for (int p = 0; p < 8; ++p)
            EXPECT_GT(seen[e][p], 0) << "element " << e << " never at " << p;

    // Every order of three equally likely: 6000 shuffles, about 1000 each (a bias of the
    // swap-with-anything kind gives 889 or 1111).
    std::map<std::vector<int>, int> orders;
    for (int run = 0; run < 6000; ++run) {
        std::vector<int> v{0, 1, 2};
        Extender::Shuffle(v);
        ++orders[v];
    }
    ASSERT_EQ(orders.size(), 6u);
    // The standard deviation of one count is about 29, so 100 leaves room for chance and still
    // excludes 889 and 1111.
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 100);
}

TEST(ExtenderTest, ShuffleFollowsTheSeed) {
    auto shuffledWith = [](std::uint64_t seed) {
        // The engine lives just for this call, so each shuffle starts from the beginning of its
        // seed's sequence.
        Engine engine(seed);
        std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        Extender::Shuffle(v);
        return v;
    };
    EXPECT_EQ(shuffledWith(3), shuffledWith(3));
    EXPECT_NE(shuffledWith(3), shuffledWith(4));
}

class ExtenderSceneTest : public ::testing::Test {
  protected:
    SceneObject* Make(const char* name, SceneObject* parent) {
        return engine.GetScene().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }

    Engine engine;
    MaterialRef red = Material::Create("red"), blue = Material::Create("blue"),
                green = Material::Create("green");
};

struct ErrorLines final : LogSink {
    // Other levels are dropped so that the test can count errors exactly. The text is copied
    // because a string_view does not own its characters.
    void OnLog(LogLevel level, std::string_view message) override {
        if (level == LogLevel::Error) lines.emplace_back(message);
    }
    std::vector<std::string> lines;
};

TEST_F(ExtenderSceneTest, ChangeLayersRecursivelyMovesEverythingBelowTheRoot) {
    SceneObject* root = Make("root", nullptr);
    SceneObject* a = Make("a", root);
    SceneObject* a1 = Make("a1", a);
    SceneObject* a1x = Make("a1x", a1);
    SceneObject* b = Make("b", root);
    b->SetActive(false); // inactive objects move too
    SceneObject* outside = Make("outside", nullptr);
    for (SceneObject* o : {root, a, a1, a1x, b, outside})
        o->SetLayer(Layers::IgnoreRaycast);

    // The walk starts at the children: root keeps its own layer, and layer 5 is the one named
    // "UI".
    Extender::ChangeLayersRecursively(*root, "UI");
    EXPECT_EQ(root->Layer(), Layers::IgnoreRaycast);
    for (SceneObject* o : {a, a1, a1x, b})
        EXPECT_EQ(o->Layer(), 5) << o->name;
    EXPECT_EQ(outside->Layer(), Layers::IgnoreRaycast);

    const int tileLayer = Layers::Define("Tile");
    ASSERT_GE(tileLayer, 0);
    Extender::ChangeLayersRecursively(*a, "Tile");
    EXPECT_EQ(a->Layer(), 5);
    EXPECT_EQ(a1->Layer(), tileLayer);
    EXPECT_EQ(a1x->Layer(), tileLayer);
    EXPECT_EQ(b->Layer(), 5);

    ErrorLines errors;
    // An unknown name leaves the layers as they were and logs one error that contains the name.
    Extender::ChangeLayersRecursively(*root, "No Such Layer");
    EXPECT_EQ(a->Layer(), 5);
    EXPECT_EQ(a1->Layer(), tileLayer);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("No Such Layer"), std::string::npos);
}

TEST_F(ExtenderSceneTest, ChangeMaterialRecursivelyFillsEverySlotBelowTheRoot) {
    SceneObject* root = Make("root", nullptr);
    auto* rootRenderer = root->AddComponent<MeshRenderer>();
    rootRenderer->SetMaterials({red});
    SceneObject* single = Make("single", root);
    auto* singleRenderer = single->AddComponent<MeshRenderer>();
    singleRenderer->SetMaterials({red});
    SceneObject* skinned = Make("skinned", single); // a grandchild
    auto* skinnedRenderer = skinned->AddComponent<SkinnedMeshRenderer>();
    skinnedRenderer->SetMaterials({red, blue, red});
    SceneObject* both = Make("both", root);
    auto* bothMesh = both->AddComponent<MeshRenderer>();
    bothMesh->SetMaterials({red, blue});
    auto* bothSkinned = both->AddComponent<SkinnedMeshRenderer>();
    bothSkinned->SetMaterials({blue});
    SceneObject* empty = Make("empty", root);
    auto* emptyRenderer = empty->AddComponent<MeshRenderer>();
    Make("plain", empty); // no renderer at all

    // The number of slots stays as it was: three slots get green three times, and a renderer
    // without slots gains none. The walk passes through "single" to reach its child, and root
    // itself is left out.
    Extender::ChangeMaterialRecursively(*root, green);

    EXPECT_EQ(rootRenderer->Materials(), std::vector{red});
    EXPECT_EQ(singleRenderer->Materials(), std::vector{green});
    EXPECT_EQ(skinnedRenderer->Materials(), (std::vector{green, green, green}));
    EXPECT_EQ(bothMesh->Materials(), (std::vector{green, green}));
    EXPECT_EQ(bothSkinned->Materials(), std::vector{blue}); // the mesh renderer is the one changed
    EXPECT_EQ(emptyRenderer->MaterialCount(), 0);
}

} // namespace
} // namespace ps
