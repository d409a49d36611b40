#pragma once
// The tweens of one engine. Every live tween is advanced once a frame in the animate phase (after
// delayed calls and routines), by the frame's scaled delta or, for unscaled tweens, the real one.
// Tweens live in a pool of recycled records; handles name a record by index and generation, so a
// handle outliving its tween (or the whole engine) reads dead instead of dangling.
#include "platform/core/EngineSystem.h"
#include "platform/tween/TweenRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ps {

class Engine;
class Rng;
class SceneObject;

class TweenSystem : public EngineSystem {
  public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void OnAnimate() override;
    // A reload kills the tweens of the old scene: those linked to (or moving) an object that is
    // gone, and every tween linked to nothing, whose callbacks would reach into the old scene.
    // Link a tween to a kept object to carry it across.
    void OnSceneUnloaded() override;

    // The easing of tweens made without one (a content setting).
    void SetDefaultEase(Ease ease) { defaultEase = ease; }
    Ease DefaultEase() const { return defaultEase; }
    // Live tweens, sequences and the tweens inside them included.
    int ActiveCount() const { return aliveCount; }
    // Kills every tween linked to (or moving) the object; returns how many.
    int Kill(const SceneObject* target, bool complete = false);
    int KillAll(bool complete = false);
    // Records made so far; finished ones are reused, so this stays flat in a steady game.
    std::size_t PoolSize() const { return recordCount; }

    // Plumbing of the tween library.
    Tween Create(TweenRecord::Kind kind, TweenRecord::Target target, float duration);
    // The live record behind a handle, and its system; null once the tween is dead.
    static TweenRecord* Resolve(const Tween& tween, TweenSystem** system = nullptr);
    void Kill(const Tween& tween, bool complete);
    // Places a tween (or a callback) in a sequence at `time`; false if either cannot take part.
    bool Place(const Tween& sequence, const Tween& child, double time);
    bool PlaceCallback(const Tween& sequence, double time, std::function<void()> callback);
    Rng& Randomness();

  private:
    void Advance(std::uint32_t index, float delta);
    // Moves a tween to `position` seconds (delay included), writing its value and running its callbacks.
    void Goto(std::uint32_t index, double position, bool linkChecked = false);
    void Draw(std::uint32_t index, std::int64_t leg, double time);
    void DrawSequence(std::uint32_t index, std::int64_t leg, double time);
    // Moves a sequence's children and passes its callbacks from where it was drawn to `time`.
    void Sweep(std::uint32_t index, double time, bool runCallbacks);
    void KillRecord(std::uint32_t index, bool complete);
    void Die(std::uint32_t index);
    void Release(std::uint32_t index);
    bool LinkBroken(const TweenRecord& r) const;
    void Call(std::function<void()>& callback);
    TweenRecord& At(std::uint32_t index) { return chunks[index / ChunkSize][index % ChunkSize]; }

    // Records live in fixed chunks: their addresses stay put while callbacks make more tweens,
    // and tweens made together sit together in memory.
    static constexpr std::uint32_t ChunkSize = 256;

    Engine* engine;
    std::uint32_t serial;
    std::vector<std::unique_ptr<TweenRecord[]>> chunks;
    std::uint32_t recordCount = 0;
    std::vector<std::uint32_t> freeRecords;
    std::vector<std::uint32_t> running; // top-level tweens and sequences, in creation order
    int aliveCount = 0;
    int silentRewinds = 0;
    Ease defaultEase = Ease::OutQuad;
};

} // namespace ps
