// The steady frame of many live tweens allocates nothing, and finished tweens' storage is reused.
// This executable counts every allocation made through operator new.
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

#include "TweenFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}

// Replacing the global allocation functions pairs malloc with free; the compiler cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace ps::test {
namespace {

using TweenPoolTest = TweenFixture;

TEST_F(TweenPoolTest, ManyLiveTweensUpdateWithoutAllocating) {
    const long start = allocations.load();
    std::vector<float> values(500);
    std::vector<Transform*> movers;
    for (int i = 0; i < 500; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * i)
            .SetLoops(-1, LoopType::Yoyo)
            .OnUpdate([] {});
        Transform& mt = engine.GetScene().CreateObject("m")->GetTransform();
        Tweens::MoveLocal(mt, {1, 2, 3}, 0.7f).SetLoops(-1, LoopType::Yoyo);
        movers.push_back(&mt);
    }
    Tweens::ShakePosition(t, 100, 1.0f, 2000);
    Frames(3);
    const long before = allocations.load();
    ASSERT_GT(before, start); // the counter does see allocations
    Frames(120);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1001);
    EXPECT_NE(movers[0]->LocalPosition(), Vec3(0));
}

TEST_F(TweenPoolTest, FinishedTweensGiveTheirStorageBack) {
    TweenSystem& system = engine.GetSystem<TweenSystem>();
    float v = 0;
    std::size_t size = 0;
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 200; ++i)
            Tweens::Value(0, 1, 0.1f, [&](float x) { v = x; });
        Tweens::NewSequence().Append(Tweens::MoveLocalX(t, 1, 0.1f)).AppendCallback([] {});
        Seconds(0.2f);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        if (round == 0) size = system.PoolSize();
        EXPECT_EQ(system.PoolSize(), size) << "round " << round;
    }
    EXPECT_EQ(v, 1);
}

} // namespace
} // namespace ps::test
