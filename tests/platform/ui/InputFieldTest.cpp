/*
 * Checks UTF-8 counting, then an input field driven mostly by taps and keys queued on the headless
 * input, which take effect as the world steps. The fixture builds a box, its field and a child
 * text that shows the content, and records what the field reports on changes and at the end of
 * editing. Tests queue input and run the frames before comparing text, focus and events; earlier
 * checks would see the old state.
 */
#include "UiTestWorld.h"

#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ps {
namespace {

using test::UiTestWorld;

TEST(Utf8Test, LengthsInCodePointsAndUtf16Units) {
    struct Case {
        const char* text;
        int codePoints, utf16;
    };
    // The two counts part above U+FFFF, where one code point takes two UTF-16 units: the sixth row
    // has 3 code points but 1 + 2 + 1 = 4 units.
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 3, 3},
        {"\xC3\xA9", 1, 1},                 // é
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2, 2}, // 日本
        {"\xF0\x9F\x98\x80", 1, 2},         // an emoji outside the basic plane
        {"a\xF0\x9F\x98\x80\xC3\xA9", 3, 4},
        {"\xC3", 1, 1}, // a cut-off sequence counts once
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::CodePointCount(c.text), c.codePoints) << c.text;
        EXPECT_EQ(Utf8::Utf16Length(c.text), c.utf16) << c.text;
    }
    // Five bytes, one for the letter and four for the emoji, so removing a single byte would leave
    // a broken sequence.
    std::string s = "a\xF0\x9F\x98\x80";
    EXPECT_TRUE(Utf8::PopBack(s));
    EXPECT_EQ(s, "a") << "the whole emoji goes";
}

// Members are initialised in the order declared, so the world must come before the box, field and
// text built in it.
struct InputFieldTest : ::testing::Test {
    // Before the world: tearing the scene down ends the editing and reports to them.
    std::vector<std::string> changes, ends;
    UiTestWorld world;
    Image& box = world.Panel("Name", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100});
    InputField& field = *box.GameObject().AddComponent<InputField>();
    Text& shown = *world.Element("Shown", &box.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {580, 90})
                       .GameObject()
                       .AddComponent<Text>();

    void SetUp() override {
        field.textComponent = &shown;
        field.placeholder = "Your name";
        field.onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field.onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        world.Step();
    }
    // Taps the centre of the box and runs the input to its end, so focus has settled on return. A
    // field that is not interactable stays unfocused.
    void Focus() {
        world.Bot().Tap(RectTransform::Of(box.GameObject()).ScreenCenter());
        world.RunInput();
    }
};

TEST_F(InputFieldTest, CharacterLimitCountsUtf16Units) {
    struct Case {
        int limit;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {0, "\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80",
         "\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80"},  // no limit
        {3, "ab\xF0\x9F\x98\x80", "ab"},               // the emoji needs two units, one is left
        {3, "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"}, // exactly three units
        {2, "\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"},
    };
    // Each case goes through SetText and through typed input, since both must keep the same
    // prefix. With limit 3, "ab" uses two units and the emoji would make four, so it is dropped
    // whole rather than split.
    for (const Case& c : cases) {
        field.characterLimit = c.limit;
        field.SetText("");
        field.SetText(c.typed);
        EXPECT_EQ(field.GetText(), c.kept) << "limit " << c.limit << " set";

        field.SetText("");
        Focus();
        world.Bot().Type(c.typed);
        world.RunInput();
        EXPECT_EQ(field.GetText(), c.kept) << "limit " << c.limit << " typed";
        // Limit 0 means no limit, so the length is replaced by 0 there to keep the comparison
        // true.
        EXPECT_LE(field.characterLimit == 0 ? 0 : field.TextLengthUtf16(), c.limit);
    }
    field.characterLimit = 3;
    field.SetText("ab");
    field.ProcessText("c"); // a one-unit character still fits after a refused emoji
    EXPECT_EQ(field.GetText(), "abc");
}

TEST_F(InputFieldTest, FocusTypingBackspaceAndEnter) {
    EXPECT_EQ(shown.text, "Your name") << "the placeholder shows while empty";
    world.Bot().Type("x");
    world.RunInput();
    EXPECT_EQ(field.GetText(), "") << "not focused: typing goes nowhere";

    Focus();
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(world.Ui().FocusedField(), &field);
    world.Bot().Type("J\xC3\xA9\xF0\x9F\x98\x80");
    world.RunInput();
    EXPECT_EQ(field.GetText(), "J\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(shown.text, field.GetText());
    // The typed text is 7 bytes and 4 UTF-16 units but 3 code points, and the events follow the
    // code points.
    EXPECT_EQ(changes.size(), 3u) << "one change per typed character";

    world.Bot().PressKey(KeyCode::Backspace);
    // A single step, not RunInput, because the key-down state has to be read in the frame of the
    // press.
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace)) << "the field took the key";
    world.RunInput();
    EXPECT_EQ(field.GetText(), "J\xC3\xA9") << "one code point removed";

    world.Bot().PressKey(KeyCode::Enter);
    world.RunInput();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"J\xC3\xA9"}));

    // Not editing any more: keys reach the game again.
    world.Bot().PressKey(KeyCode::Backspace);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    world.RunInput();
    EXPECT_EQ(field.GetText(), "J\xC3\xA9");
}

TEST_F(InputFieldTest, PressingElsewhereEndsEditing) {
    Focus();
    // The box is 600 x 100 in the middle of 1080 x 1920, so it covers x 240..840 and y 910..1010.
    world.Bot().Tap({50, 50}); // outside every element
    world.RunInput();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(world.Ui().FocusedField(), nullptr);

    field.interactable = false;
    Focus();
    EXPECT_FALSE(field.IsFocused()) << "a disabled field cannot be focused";
}

// While editing, a caret blinks just after the last letter (where the first one goes when
// empty); a typed letter the limit refuses is reported, so the screen can say the name was cut.
TEST_F(InputFieldTest, TheCaretBlinksAfterTheTextAndACutIsReported) {
    // The pivot on the left edge makes the caret's min.x the point where it stands, which the
    // checks below compare.
    Image& caret = *world.Element("Caret", &shown.GetTransform(), {0.5f, 0.5f}, {0, 0.5f}, {4, 40})
                        .GameObject()
                        .AddComponent<Image>();
    field.caret = &caret;
    shown.alignment = TextAnchor::MiddleCenter;
    int cuts = 0;
    field.onLimitReached.AddListener([&] { ++cuts; });
    world.Step();
    EXPECT_FALSE(caret.Enabled()) << "no caret before editing";

    Focus();
    ASSERT_TRUE(field.IsFocused());
    const UIRect box = world.Ui().ScreenRectOf(shown.GameObject());
    EXPECT_TRUE(caret.Enabled());
    EXPECT_NEAR(world.Ui().ScreenRectOf(caret.GameObject()).min.x, box.Center().x, 2)
        << "an empty field's caret stands where the centred name begins";
    EXPECT_EQ(shown.text, "") << "no placeholder under the caret";

    field.characterLimit = 4;
    world.Bot().Type("Rosalind");
    world.RunInput();
    EXPECT_EQ(field.GetText(), "Rosa");
    EXPECT_GE(cuts, 1);
    world.Step();
    // The end of the text is the line's left edge plus its width, converted to screen coordinates
    // to match the caret's rectangle.
    const TextLayout::Line line = shown.Layout().lines.at(0);
    const float inkRight =
        shown.Rect().LocalToScreen({line.localTopLeft.x + line.width, line.localTopLeft.y}).x;
    const UIRect mark = world.Ui().ScreenRectOf(caret.GameObject());
    EXPECT_GT(mark.min.x, inkRight - 0.5f) << "after the last letter";
    EXPECT_LT(mark.min.x, inkRight + 10);

    // Off for half the blink, then on again.
    int on = 0, off = 0;
    // At 1/60 s a frame this covers two seconds. The loop may start anywhere in the blink, so each
    // state need only exceed 40 of the 120 frames, not reach an exact 60.
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        (caret.Enabled() ? on : off) += 1;
    }
    EXPECT_GT(on, 40);
    EXPECT_GT(off, 40);

    world.Bot().PressKey(KeyCode::Enter);
    world.RunInput();
    EXPECT_FALSE(caret.Enabled()) << "gone with the editing";
}

} // namespace
} // namespace ps
