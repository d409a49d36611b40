#include "presentation/InfoPlayerUI.h"

#include "platform/store/PlayerPrefs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"
#include "support/MatchScreensWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace ps {
namespace {

using test::MatchScreensWorld;

// The title screen's badge for the human side, with a name field that takes any length, so the
// badge's own limit is what refuses.
class InfoPlayerUITest : public ::testing::Test {
  protected:
    MatchScreensWorld world;
    InfoPlayerUI* badge = nullptr;
    InputField* field = nullptr;

    void SetUp() override {
        world.titleContent.maxCharacter = 4;
        world.Build();
        world.controller->InitMenu(world.human, world.computer);
        badge = world.title->playerInfo.Get();
        field = badge->textPseudo.Get();
        field->characterLimit = 0;
        world.Step(); // the badge's first frame: it listens to the field from now on
    }

    // Types a name and ends the editing, as the player would.
    void Enter(const std::string& name) {
        field->ActivateInputField();
        field->SetText(name);
        field->DeactivateInputField();
    }
};

TEST_F(InfoPlayerUITest, ShowsTheSideItWasGiven) {
    EXPECT_EQ(field->GetText(), "Ada");
    EXPECT_EQ(badge->textScore->text, "340");
}

struct NameCase {
    const char* what;
    const char* typed;
    bool accepted;
};

class InfoPlayerUINameTest : public InfoPlayerUITest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(InfoPlayerUINameTest, KeepsNamesUpToTheLimitInUtf16UnitsAndRefusesLongerOnes) {
    const NameCase c = GetParam();
    Enter(c.typed);
    if (c.accepted) {
        EXPECT_EQ(world.human->namePlayer, c.typed);
        EXPECT_TRUE(PlayerPrefs::HasKey(Player::KEY_PlayerName));
        EXPECT_EQ(PlayerPrefs::GetString(Player::KEY_PlayerName, "?"), c.typed);
        EXPECT_EQ(field->GetText(), c.typed);
    } else {
        EXPECT_EQ(world.human->namePlayer, "Ada");
        EXPECT_FALSE(PlayerPrefs::HasKey(Player::KEY_PlayerName));
        EXPECT_EQ(field->GetText(), "Ada");
    }
}

INSTANTIATE_TEST_SUITE_P(Names, InfoPlayerUINameTest,
                         ::testing::Values(NameCase{"exactly the limit, é one unit", "Zoé4", true},
                                           NameCase{"one more", "Zoé45", false},
                                           NameCase{"empty is a name too", "", true},
                                           NameCase{"an emoji counts two", "ab\xF0\x9F\x98\x80", true},
                                           NameCase{"an emoji over the limit", "abc\xF0\x9F\x98\x80", false}),
                         test::NamedBy([](const NameCase& c) { return c.what; }));

TEST_F(InfoPlayerUITest, TheSceneFieldStopsTypingAtTheLimit) {
    field->characterLimit = world.titleContent.maxCharacter; // as the title screen builds it
    field->ActivateInputField();
    field->SetText("");
    Text& note = *badge->cutNote;
    EXPECT_FALSE(note.GameObject().ActiveInHierarchy());
    field->ProcessText("Rosalind");
    // The badge says why the name stopped, for a moment.
    EXPECT_TRUE(note.GameObject().ActiveInHierarchy());
    EXPECT_EQ(note.text, "A name has at most 4 letters");
    field->DeactivateInputField();
    EXPECT_EQ(world.human->namePlayer, "Rosa");
    EXPECT_EQ(PlayerPrefs::GetString(Player::KEY_PlayerName, "?"), "Rosa");
    world.Seconds(3.5f);
    EXPECT_FALSE(note.GameObject().ActiveInHierarchy());
}

TEST_F(InfoPlayerUITest, ARefusedNameIsSaidOnTheBadge) {
    Enter("Rosalind");
    EXPECT_EQ(field->GetText(), "Ada");
    EXPECT_TRUE(badge->cutNote->GameObject().ActiveInHierarchy());
}

} // namespace
} // namespace ps
