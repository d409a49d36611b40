/*
 * Feeds hand-built SDL events to a translator and checks the input events that come out. Small
 * builders fill in mouse, finger and key events, and the fixture's Feed passes a batch of them
 * through one translator and returns what that batch produced. The translator remembers which
 * pointers are held from one event to the next, so the order inside a batch is part of each case.
 * Mouse positions are scaled from window units to drawable pixels, while finger positions start as
 * fractions of the drawable.
 */
#include "platform/window/SdlEventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace ps {
namespace {

using Type = InputEvent::Type;

// SDL_Event is a union, so the member to fill depends on the type: motion events use `motion` and
// ignore the button argument, the others use `button`. A `which` of SDL_TOUCH_MOUSEID marks a
// mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// x and y run from 0 to 1 across the window, unlike the mouse's window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

struct TranslatorTest : ::testing::Test {
    SdlEventTranslator translator;
    std::vector<InputEvent> out;
    // A high-density window: 540 x 960 units, 1080 x 1920 drawable pixels.
    void SetUp() override { translator.SetSizes(540, 960, 1080, 1920); }
    // Clears `out` first, so the result holds this batch alone, but the translator is not reset: a
    // pointer left held by one call is still held in the next call of the same test.
    std::vector<InputEvent> Feed(std::initializer_list<SDL_Event> events) {
        out.clear();
        for (const SDL_Event& e : events)
            translator.Translate(e, out);
        return out;
    }
};

TEST_F(TranslatorTest, TheMouseIsPointerZeroInDrawablePixels) {
    auto events = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), Mouse(SDL_MOUSEMOTION, 110, 60),
                        Mouse(SDL_MOUSEBUTTONUP, 120, 70)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    // The drawable is twice the window on both axes (1080 / 540 and 1920 / 960), so (100, 50)
    // becomes (200, 100).
    EXPECT_EQ(events[0].position, Vec2(200, 100));
    EXPECT_EQ(events[1].type, Type::PointerMove);
    EXPECT_EQ(events[1].position, Vec2(220, 120));
    EXPECT_EQ(events[2].type, Type::PointerUp);
    EXPECT_EQ(events[2].position, Vec2(240, 140));
    for (const auto& e : events)
        EXPECT_EQ(e.pointerId, 0);
}

TEST_F(TranslatorTest, OtherButtonsAndTouchMadeMiceAreNotPresses) {
    // SDL can report one touch both as a finger and as a mouse event; taking both would count the
    // touch twice.
    EXPECT_TRUE(Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
                      Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                      Mouse(SDL_MOUSEMOTION, 10, 10, 0, SDL_TOUCH_MOUSEID)})
                    .empty());
    // A release whose press was never seen (pressed outside the window) is dropped too.
    EXPECT_TRUE(Feed({Mouse(SDL_MOUSEBUTTONUP, 10, 10)}).empty());
}

TEST_F(TranslatorTest, FingersTakeTheLowestFreePointerNumbers) {
    // Finger 77 takes number 0 and 78 takes 1. Lifting 77 frees 0 for finger 79, while 78 keeps
    // its number for its later move.
    auto events = Feed({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f),
                        Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 79, 0.9f, 0.9f),
                        Finger(SDL_FINGERMOTION, 78, 0.2f, 0.2f)});
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].pointerId, 0);
    // 0.5 x 1080 = 540 and 0.25 x 1920 = 480.
    EXPECT_EQ(events[0].position, Vec2(540, 480)); // fractions of the drawable
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_EQ(events[2].type, Type::PointerUp);
    EXPECT_EQ(events[2].pointerId, 0);
    EXPECT_EQ(events[3].pointerId, 0); // freed by the first finger
    EXPECT_EQ(events[4].pointerId, 1);
    // Fingers 78 and 79 are still down.
    EXPECT_EQ(translator.PressedCount(), 2);
}

TEST_F(TranslatorTest, WithOneFingerOnlyASecondFingerOrOneOverTheMouseIsIgnoredUntilItLifts) {
    translator.SetOneFinger(true);
    // Eleven events leave six. Finger 2 lands while finger 1 is down and finger 3 while the mouse
    // button is held, so their presses, moves and lifts all vanish; finger 4 lands with nothing
    // held and counts again.
    auto events = Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),
                        Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), Finger(SDL_FINGERMOTION, 1, 0.6f, 0.5f),
                        Finger(SDL_FINGERUP, 2, 0.2f, 0.2f), Finger(SDL_FINGERUP, 1, 0.6f, 0.5f),
                        Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 3, 0.3f, 0.3f),
                        Mouse(SDL_MOUSEBUTTONUP, 10, 10), Finger(SDL_FINGERUP, 3, 0.3f, 0.3f),
                        Finger(SDL_FINGERDOWN, 4, 0.25f, 0.25f)});
    ASSERT_EQ(events.size(), 6u);
    for (const InputEvent& e : events)
        EXPECT_EQ(e.pointerId, 0);
    EXPECT_EQ(events[1].type, Type::PointerMove);
    // 0.6 x 1080 = 648 and 0.5 x 1920 = 960.
    EXPECT_EQ(events[1].position, Vec2(648, 960)); // the first finger's own move
    EXPECT_EQ(events[2].type, Type::PointerUp);
    EXPECT_EQ(events[3].type, Type::PointerDown); // the mouse
    EXPECT_EQ(events[4].type, Type::PointerUp);
    EXPECT_EQ(events[5].type, Type::PointerDown); // a finger once nothing is held
    EXPECT_EQ(events[5].position, Vec2(270, 480));
    EXPECT_EQ(translator.PressedCount(), 1);
}

TEST_F(TranslatorTest, TheMouseStaysOffPointerZeroWhileAFingerHoldsIt) {
    // The mouse press at (1, 1) and the move to (2, 2) are dropped because finger 5 holds pointer
    // 0. Once it lifts, the next mouse move is reported again, as a plain move without a press.
    auto events = Feed({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 1, 1),
                        Mouse(SDL_MOUSEMOTION, 2, 2), Finger(SDL_FINGERUP, 5, 0.5f, 0.5f),
                        Mouse(SDL_MOUSEMOTION, 3, 3)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    EXPECT_EQ(events[1].type, Type::PointerUp);
    EXPECT_EQ(events[2].type, Type::PointerMove);
    EXPECT_EQ(events[2].position, Vec2(6, 6));
}

TEST_F(TranslatorTest, RunsOfMovesOfOnePointerKeepOnlyTheLast) {
    // Six events leave three. The moves to 1, 2 and 3 shrink to the last one, doubled to (6, 6).
    // The press must not be skipped over, so it ends that run, and the moves to 4 and 5 form a new
    // one that ends at (10, 10).
    auto events =
        Feed({Mouse(SDL_MOUSEMOTION, 1, 1), Mouse(SDL_MOUSEMOTION, 2, 2), Mouse(SDL_MOUSEMOTION, 3, 3),
              Mouse(SDL_MOUSEBUTTONDOWN, 3, 3), Mouse(SDL_MOUSEMOTION, 4, 4), Mouse(SDL_MOUSEMOTION, 5, 5)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].position, Vec2(6, 6));
    EXPECT_EQ(events[1].type, Type::PointerDown);
    EXPECT_EQ(events[2].position, Vec2(10, 10));
}

TEST_F(TranslatorTest, KeysMapToGameKeysAndOnlyEditingKeysRepeat) {
    struct Case {
        SDL_Event event;
        KeyCode expected; // None: nothing reported
    };
    // Different SDL keys may share one game key, as Return and the keypad's Enter do. None stands
    // both for a key without a counterpart (caps lock) and for the repeat of a key that does not
    // edit text (A held down).
    const Case cases[] = {
        {Key(SDL_KEYDOWN, SDLK_a), KeyCode::A},
        {Key(SDL_KEYDOWN, SDLK_z), KeyCode::Z},
        {Key(SDL_KEYDOWN, SDLK_7), KeyCode::Digit7},
        {Key(SDL_KEYDOWN, SDLK_KP_0), KeyCode::Digit0},
        {Key(SDL_KEYDOWN, SDLK_KP_ENTER), KeyCode::Enter},
        {Key(SDL_KEYDOWN, SDLK_RETURN), KeyCode::Enter},
        {Key(SDL_KEYDOWN, SDLK_AC_BACK), KeyCode::Escape},
        {Key(SDL_KEYDOWN, SDLK_F12), KeyCode::F12},
        {Key(SDL_KEYUP, SDLK_LEFT), KeyCode::LeftArrow},
        {Key(SDL_KEYDOWN, SDLK_CAPSLOCK), KeyCode::None},
        {Key(SDL_KEYDOWN, SDLK_a, true), KeyCode::None},
        {Key(SDL_KEYDOWN, SDLK_BACKSPACE, true), KeyCode::Backspace},
    };
    for (const Case& c : cases) {
        auto events = Feed({c.event});
        if (c.expected == KeyCode::None) {
            EXPECT_TRUE(events.empty()) << static_cast<int>(c.event.key.keysym.sym);
            continue;
        }
        ASSERT_EQ(events.size(), 1u) << static_cast<int>(c.event.key.keysym.sym);
        EXPECT_EQ(events[0].key, c.expected);
        EXPECT_EQ(events[0].type, c.event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp);
    }
}

TEST_F(TranslatorTest, TypedTextArrivesAsUtf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text lives in a fixed array inside the event, so it is copied in rather than pointed to.
    // Each accented letter takes two bytes, and the `t` ends the hex escape before it because it
    // is no hex digit.
    std::strcpy(e.text.text, "\xC3\xA9t\xC3\xA9"); // "été"
    auto events = Feed({e});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::TextInput);
    EXPECT_EQ(events[0].text, "\xC3\xA9t\xC3\xA9");
}

} // namespace
} // namespace ps
