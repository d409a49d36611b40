/*
 * Checks two separate helpers: the ranges and repeatability of Rng, and how Notification handlers
 * come and go with their Subscription tokens. The generators get fixed seeds, so a failure repeats
 * on the next run.
 */
#include "platform/core/Engine.h"
#include "platform/core/Notification.h"

#include <gtest/gtest.h>

#include <set>

using namespace ps;

TEST(RandomTest, RealRangeTakesBothEndsWholeRangeNeverTakesTheTop) {
    // The ends are reachable: the bit patterns that map to them exist.
    EXPECT_EQ(Rng::UnitFromBits(0u), 0.0f);
    // The highest pattern maps to exactly 1, while one 256 lower must still come out below 1.
    EXPECT_EQ(Rng::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_LT(Rng::UnitFromBits(0xFFFFFEFFu), 1.0f);
    Rng rng(7);
    for (int i = 0; i < 100000; ++i) {
        float v = rng.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
    }

    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int v = rng.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    // Ten thousand draws over four values: the set shows that each turns up and that 7 does not.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(rng.Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(rng.Range(5, 2), 5);
    EXPECT_GE(rng.Range(-10, -9), -10);
}

TEST(RandomTest, SameSeedSameSequence) {
    Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        // One differing draw is enough, since two seeds may agree on single values by chance.
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

TEST(NotificationTest, SubscribersLeaveWithTheirTokens) {
    Notification<int> event;
    int total = 0;
    {
        Subscription s = event.Subscribe([&](int v) { total += v; });
        event.Raise(2);
        EXPECT_EQ(event.SubscriberCount(), 1u);
    }
    event.Raise(5);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(event.SubscriberCount(), 0u);

    // A handler that unsubscribes another during the raise: the other is not called.
    Subscription second;
    // Subscribed first, so it runs first and removes the other handler while the raise is still
    // under way. Had that one been called, total would be 102.
    Subscription first = event.Subscribe([&](int) { second.Reset(); });
    second = event.Subscribe([&](int v) { total += v * 100; });
    event.Raise(1);
    EXPECT_EQ(total, 2);
}

TEST(NotificationTest, TokenOutlivingTheEventIsHarmless) {
    Subscription s;
    {
        Notification<> event;
        s = event.Subscribe([] {});
    }
    // The event is gone by now, so the token must notice this and not reach back into it.
    s.Reset();
    SUCCEED();
}
