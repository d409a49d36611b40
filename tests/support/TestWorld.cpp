#include "support/TestWorld.h"

namespace ps::test {
namespace {
// The store of the innermost world alive on this thread: the store itself only tells its
// current one through a fallback, so the worlds keep their own chain.
thread_local PreferenceStore* worldStore = nullptr;
} // namespace

TestWorld::TestWorld(std::uint64_t seed)
    : engine(seed), previousStore(worldStore), previousEase(Tweens::DefaultEase()) {
    PreferenceStore::SetCurrent(store.get());
    worldStore = store.get();
}

TestWorld::~TestWorld() {
    Tweens::SetDefaultEase(previousEase);
    worldStore = previousStore;
    PreferenceStore::SetCurrent(previousStore);
}

void TestWorld::UseLinearEase() {
    Tweens::SetDefaultEase(Ease::Linear);
}

SceneObject* TestWorld::Object(const std::string& name, SceneObject* parent) {
    return engine.GetScene().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine.Step(Frame);
}

void TestWorld::Seconds(float seconds) {
    Step(static_cast<int>(seconds * 60 + 0.5f));
}

} // namespace ps::test
