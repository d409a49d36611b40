/*
 * Checks a life display that counts a number and moves a fill bar together towards a new life. The
 * fixture wires a hand-built preview to one bar and one text, and PreviewWorld's linear easing
 * makes the value at a given moment predictable. InitLife sets the starting state that SetLife
 * then counts from.
 */
#include "presentation/LifePreview.h"

#include "PreviewWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace ps {
namespace {

class LifePreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneObject* root = world.Object("LifePreview");
        preview = root->AddComponent<LifePreview>();
        bar = world.Object("Fill", root)->AddComponent<Image>();
        bar->type = Image::Type::Filled;
        number = world.Object("Life", root)->AddComponent<Text>();
        preview->fillLife = bar;
        preview->lifeText = number;
    }

    // Reads the displayed text back as a whole number; stoi stops at a decimal point, so "12.5"
    // would read as 12.
    int Shown() const { return std::stoi(number->text); }

    test::PreviewWorld world;
    LifePreview* preview = nullptr;
    Image* bar = nullptr;
    Text* number = nullptr;
};

TEST_F(LifePreviewTest, InitLifeFillsTheBarAndWritesTheLifeAsTheFloatItIs) {
    bar->SetFillAmount(0.3f);
    preview->InitLife(100);
    EXPECT_EQ(bar->FillAmount(), 1);
    EXPECT_EQ(number->text, "100");
    EXPECT_EQ(preview->PreviousLife(), 100);

    preview->InitLife(12.5f);
    EXPECT_EQ(number->text, "12.5");
    EXPECT_EQ(preview->PreviousLife(), 12); // counts start from the truncated life
}

TEST_F(LifePreviewTest, ALossCountsDownAndMovesTheBarInAQuarterSecond) {
    preview->InitLife(100);
    preview->SetLife(0.88f, 88);
    // Half of the quarter second: the count is near 94 and the bar near 0.94.
    world.Seconds(0.125f);
    EXPECT_GT(Shown(), 88);
    EXPECT_LT(Shown(), 100);
    EXPECT_GT(bar->FillAmount(), 0.88f);
    EXPECT_LT(bar->FillAmount(), 1.0f);

    world.Seconds(0.125f);
    // An eighth of a second is 7.5 frames, so one more frame makes sure the count has ended.
    world.Step();
    EXPECT_EQ(number->text, "88");
    EXPECT_EQ(preview->PreviousLife(), 88);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.88f);
}

TEST_F(LifePreviewTest, ASecondChangeDuringACountStartsFromTheNumberShown) {
    preview->InitLife(100);
    preview->SetLife(0.8f, 80);
    // At 0.1 s of 0.25 s the count has covered about 40% of the 20 points, so roughly 92 shows.
    world.Seconds(0.1f);
    const int shownAtSecond = Shown();
    ASSERT_LT(shownAtSecond, 100);
    ASSERT_GT(shownAtSecond, 80);

    preview->SetLife(0.95f, 95); // a heal arriving mid-count
    world.Step();
    // From the number shown up towards 95: not from the full life, not on down to 80.
    EXPECT_GE(Shown(), shownAtSecond);
    EXPECT_LT(Shown(), 95);

    world.Seconds(0.25f);
    EXPECT_EQ(number->text, "95");
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.95f);
    world.Seconds(0.5f); // the first count was killed: nothing moves it afterwards
    EXPECT_EQ(number->text, "95");
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.95f);
}

TEST_F(LifePreviewTest, InitLifeDuringACountStopsIt) {
    preview->InitLife(100);
    preview->SetLife(0.5f, 50);
    world.Seconds(0.1f);
    preview->InitLife(100);
    // Long enough for the interrupted count to have reached 50 if it were still running.
    world.Seconds(0.5f);
    EXPECT_EQ(number->text, "100");
    EXPECT_EQ(bar->FillAmount(), 1);
}

TEST_F(LifePreviewTest, DisplayLifeSwitchesThePreviewOffAndOn) {
    preview->DisplayLife(false);
    EXPECT_FALSE(preview->GameObject().ActiveSelf());
    // The bar is a child and is never switched off itself, so only its state in the hierarchy
    // changes.
    EXPECT_FALSE(bar->GameObject().ActiveInHierarchy());
    preview->DisplayLife(true);
    EXPECT_TRUE(bar->GameObject().ActiveInHierarchy());
}

} // namespace
} // namespace ps
