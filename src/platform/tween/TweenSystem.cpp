/*
 * Runs the tweens of one engine: OnAnimate advances each top-level tween, Goto turns its new
 * position into a loop and a time within it, and Draw writes the value. A sequence draws by
 * sweeping over its entries, which sends its children back through Goto. Callbacks may make or
 * kill tweens at nearly every step, so the code checks `alive` after them and works with indices.
 * Death is split in two: Die makes the handles read dead at once, while Release recycles the
 * storage at the end of OnAnimate.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenValues.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ps {
namespace {

using Kind = TweenRecord::Kind;
using Target = TweenRecord::Target;

// Handles find their system through its serial, never a pointer that might outlive it.
std::atomic<std::uint32_t> nextSerial{1};
// The two lists run in step, a system and its serial at the same position. Being thread-local,
// they let a handle resolve only on the thread that constructed its system.
thread_local std::vector<TweenSystem*> liveSystems;
thread_local std::vector<std::uint32_t> liveSerials;

bool MovesTransform(Target t) {
    return t != Target::None && t != Target::Accessor;
}

} // namespace

// Serials start at 1, which leaves 0 to the empty handle. The counter is atomic because systems on
// different threads draw from it.
TweenSystem::TweenSystem(Engine& engine) : engine(&engine), serial(nextSerial++) {
    liveSystems.push_back(this);
    liveSerials.push_back(serial);
}

TweenSystem::~TweenSystem() {
    for (std::size_t i = 0; i < liveSystems.size(); ++i) {
        if (liveSystems[i] == this) {
            liveSystems.erase(liveSystems.begin() + static_cast<std::ptrdiff_t>(i));
            liveSerials.erase(liveSerials.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

// A handle is live only if its system is still listed, its index is within the pool and its
// generation matches. A recycled record has a newer generation, so an old handle cannot reach the
// tween that took its place.
TweenRecord* TweenSystem::Resolve(const Tween& tween, TweenSystem** system) {
    if (tween.system == 0) return nullptr;
    for (std::size_t i = 0; i < liveSerials.size(); ++i) {
        if (liveSerials[i] != tween.system) continue;
        TweenSystem* s = liveSystems[i];
        if (tween.index >= s->recordCount) return nullptr;
        TweenRecord& r = s->At(tween.index);
        if (!r.alive || r.generation != tween.generation) return nullptr;
        if (system) *system = s;
        return &r;
    }
    return nullptr;
}

Rng& TweenSystem::Randomness() {
    return engine->GetRng();
}

// Takes a released record if there is one, otherwise extends the pool. The generation carries over
// from the record's last use, and the callbacks and entries were emptied by Release. Each new
// tween joins `running`, even one about to be placed in a sequence.
Tween TweenSystem::Create(Kind kind, Target target, float duration) {
    std::uint32_t index;
    if (!freeRecords.empty()) {
        index = freeRecords.back();
        freeRecords.pop_back();
    } else {
        index = recordCount++;
        // Index 256 is the first of the second chunk: 256 / 256 = 1, and one chunk exists, so
        // another is added.
        if (index / ChunkSize >= chunks.size()) chunks.push_back(std::make_unique<TweenRecord[]>(ChunkSize));
    }
    TweenRecord& r = At(index);
    r.alive = true;
    r.free = false;
    r.atEnd = false;
    r.kind = kind;
    r.target = target;
    r.ease = kind == Kind::Shake || kind == Kind::Sequence ? Ease::Linear : defaultEase;
    r.loopType = LoopType::Restart;
    r.unscaled = r.paused = r.started = r.fromSet = r.relative = r.snapping = r.linked = false;
    r.parent = TweenRecord::NoChild;
    r.duration = std::max(0.0f, duration);
    r.delay = 0;
    r.loops = 1;
    r.position = 0;
    r.from = r.to = Vec4{0};
    r.lastAppendTime = 0;
    r.drawnTime = -1;
    r.drawnLeg = 0;
    ++aliveCount;
    running.push_back(index);
    return Tween(serial, index, r.generation);
}

void TweenSystem::OnAnimate() {
    const TimeState& time = engine->GetTime();
    const std::size_t count = running.size(); // tweens made during the pass start next frame
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = running[i];
        const TweenRecord& r = At(index);
        if (r.alive && r.parent == TweenRecord::NoChild)
            Advance(index, r.unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Drop the dead and those a sequence took over; storage goes back to the pool only here,
    // outside every callback.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < running.size(); ++i) {
        const std::uint32_t index = running[i];
        TweenRecord& r = At(index);
        // A placed tween leaves the list, since its sequence now drives and releases it. If a dead
        // sequence earlier in the list has just released its child, the child shows up here as
        // free and must not enter the pool twice.
        if (r.free || r.parent != TweenRecord::NoChild) continue;
        if (r.alive)
            running[kept++] = index;
        else
            Release(index);
    }
    running.resize(kept);
}

// Tweens die here without callbacks. A sequence has no transform of its own, so an unlinked one
// dies even if its children move kept objects.
void TweenSystem::OnSceneUnloaded() {
    for (const std::uint32_t index : running) {
        const TweenRecord& r = At(index);
        if (!r.alive || r.parent != TweenRecord::NoChild) continue;
        if (LinkBroken(r) || (!r.linked && !MovesTransform(r.target))) Die(index);
    }
}

void TweenSystem::Advance(std::uint32_t index, float delta) {
    TweenRecord& r = At(index);
    // Checked before the pause, so a paused tween still dies with its object.
    if (LinkBroken(r)) {
        Die(index);
        return;
    }
    // With no time passing nothing is drawn, so OnUpdate does not run while the time scale is
    // zero.
    if (r.paused || delta <= 0) return;
    Goto(index, r.position + delta, true);
}

// The one place where a tween's time moves, forwards or back. OnStart, the value, OnUpdate and
// OnComplete follow in that order, and each callback may kill the tween, hence the repeated
// checks. The reference `r` survives them because chunks never move and records are not released
// during callbacks.
void TweenSystem::Goto(std::uint32_t index, double position, bool linkChecked) {
    TweenRecord& r = At(index);
    if (!r.alive) return;
    if (!linkChecked && LinkBroken(r)) {
        Die(index);
        return;
    }
    const double total = r.Total();
    // An endless tween has an infinite total, so only the lower bound acts on it.
    position = std::clamp(position, 0.0, total);
    const double previous = r.position;
    r.position = position;

    // Only the step that crosses back into the delay redraws; further steps inside it change
    // nothing but the position.
    if (position < r.delay) {
        // Only a sequence brings a tween back into its delay: show the start value again.
        if (r.started && previous > r.delay) {
            r.atEnd = false;
            Draw(index, 0, 0);
            if (r.alive) Call(r.onUpdate);
        }
        return;
    }
    if (!r.started) {
        r.started = true;
        // The start value is read before OnStart runs, so what that callback does to the target
        // does not alter it.
        TweenValues::Start(r);
        Call(r.onStart);
        if (!r.alive) return;
    }

    const bool finished = position >= total;
    std::int64_t leg = 0;
    double t = 0;
    if (finished) {
        // The end belongs to the last loop, not to the start of another: three 2 s loops end on
        // leg 2 at time 2. A tween without duration finishes as soon as its delay is over.
        leg = std::max(r.loops, 1) - 1;
        t = r.duration;
    } else if (r.duration > 0) {
        const double played = position - r.delay;
        // 5 s played of 2 s loops is leg 2, 1 s in.
        leg = static_cast<std::int64_t>(std::floor(played / r.duration));
        t = played - static_cast<double>(leg) * r.duration;
    }
    Draw(index, leg, t);
    if (!r.alive) return;
    Call(r.onUpdate);
    if (!r.alive) return;

    // Being drawn again at the end does not complete a tween twice. One that a sequence takes back
    // and draws short of its end can complete again.
    const bool completes = finished && !r.atEnd;
    r.atEnd = finished;
    if (completes) {
        // A tween of its own reads dead in its OnComplete; one in a sequence lives on with it.
        if (r.parent == TweenRecord::NoChild) Die(index);
        Call(r.onComplete);
    }
}

void TweenSystem::Draw(std::uint32_t index, std::int64_t leg, double time) {
    TweenRecord& r = At(index);
    if (r.kind == Kind::Sequence) {
        DrawSequence(index, leg, time);
        return;
    }
    float n = r.duration > 0 ? static_cast<float>(time / r.duration) : 1.0f;
    // Odd yoyo legs mirror the progress before easing, so the way back retraces the same curve: a
    // quarter into leg 1 is drawn at 0.75.
    if (r.loopType == LoopType::Yoyo && (leg & 1)) n = 1 - n;
    TweenValues::Draw(r, Easing::Evaluate(r.ease, n));
}

// Plays out each leg passed since the last draw, so that a long frame skips no callback. A 2 s
// restarting sequence going from 1.5 s in leg 0 to 0.25 s in leg 1 sweeps to 2, rewinds to 0 and
// sweeps to 0.25. A yoyo sequence turns round in place, so 0.5 s into leg 1 is drawn at 1.5.
void TweenSystem::DrawSequence(std::uint32_t index, std::int64_t leg, double time) {
    TweenRecord& r = At(index);
    const bool yoyo = r.loopType == LoopType::Yoyo;
    if (leg < r.drawnLeg) r.drawnLeg = leg; // rewound by an outer sequence
    while (r.drawnLeg < leg) {
        const bool forward = !(yoyo && (r.drawnLeg & 1));
        Sweep(index, forward ? r.duration : 0.0, true);
        if (!r.alive) return;
        ++r.drawnLeg;
        if (!yoyo) {
            // A counter rather than a flag, because sweeps nest: a rewind inside an inner sequence
            // must not end the silence of the outer one.
            ++silentRewinds;
            Sweep(index, 0, false);
            --silentRewinds;
            if (!r.alive) return;
            r.drawnTime = -1; // callbacks at 0 run again in the new loop
        }
    }
    Sweep(index, yoyo && (leg & 1) ? r.duration - time : time, true);
}

void TweenSystem::Sweep(std::uint32_t index, double time, bool runCallbacks) {
    TweenRecord& r = At(index);
    const double from = r.drawnTime;
    // Stored before anything runs, while `from` keeps the old time for the interval tests below.
    r.drawnTime = time;
    runCallbacks = runCallbacks && silentRewinds == 0;
    const bool forward = time >= from;
    // Entries are fixed once the sequence has started, so indexing stays valid through callbacks.
    const std::size_t n = r.entries.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Going back visits the entries in reverse, so that of two tweens on the same target the
        // earlier one writes last.
        const TweenRecord::Entry& e = r.entries[forward ? k : n - 1 - k];
        if (e.child != TweenRecord::NoChild) {
            const TweenRecord& c = At(e.child);
            if (!c.alive) continue;
            // A child placed at 1 with a total of 2 is at 1.5 when the sequence is at 2.5, and
            // stays at 2 from time 3 on.
            const double local = std::clamp(time - e.time, 0.0, c.Total());
            // A child that is already there is left alone, so waiting and finished children do not
            // overwrite what others write to the same target.
            if (local != c.position) Goto(e.child, local);
        } else if (runCallbacks && e.callback) {
            // The interval excludes where the sweep began and includes where it ends, so a
            // callback at 1 runs in the sweep from 0.9 to 1 and not in the next. The initial -1
            // lets a callback at 0 run.
            const bool passed = forward ? from < e.time && e.time <= time : time <= e.time && e.time < from;
            if (passed) e.callback();
        }
        if (!r.alive) return;
    }
}

// Hands the child over to the sequence. Both must be live and belong to this system, the sequence
// must not have started, and the child must have no parent yet. On refusal nothing is changed.
bool TweenSystem::Place(const Tween& sequence, const Tween& child, double time) {
    TweenRecord* s = Resolve(sequence);
    TweenRecord* c = Resolve(child);
    if (!s || !c || s == c || s->kind != Kind::Sequence || s->started || sequence.system != serial ||
        child.system != serial || c->parent != TweenRecord::NoChild)
        return false;
    // A sequence (or a sequence inside this one) cannot contain itself.
    for (std::uint32_t p = sequence.index; p != TweenRecord::NoChild; p = At(p).parent)
        if (p == child.index) return false;
    // An endless tween would make the sequence endless; inside one it plays once.
    if (c->loops < 0) c->loops = 1;
    c->parent = sequence.index;
    c->paused = false;
    c->position = 0;
    TweenRecord::Entry entry{time, child.index, {}};
    // upper_bound puts an entry behind those of equal time, so ties run in the order they were
    // placed.
    auto at = std::upper_bound(s->entries.begin(), s->entries.end(), time,
                               [](double t, const TweenRecord::Entry& e) { return t < e.time; });
    s->entries.insert(at, std::move(entry));
    // The delay and all loops count: a child at 1.5 with a 0.5 s delay and two 1 s loops stretches
    // the sequence to 4.
    s->duration = std::max(s->duration, static_cast<float>(time + c->Total()));
    return true;
}

bool TweenSystem::PlaceCallback(const Tween& sequence, double time, std::function<void()> callback) {
    TweenRecord* s = Resolve(sequence);
    if (!s || s->kind != Kind::Sequence || s->started) return false;
    auto at = std::upper_bound(s->entries.begin(), s->entries.end(), time,
                               [](double t, const TweenRecord::Entry& e) { return t < e.time; });
    s->entries.insert(at, TweenRecord::Entry{time, TweenRecord::NoChild, std::move(callback)});
    // A callback later than every tween lengthens the sequence, even if it is empty.
    s->duration = std::max(s->duration, static_cast<float>(time));
    return true;
}

void TweenSystem::Kill(const Tween& tween, bool complete) {
    TweenSystem* owner = nullptr;
    // The handle may belong to another system, so its owner does the killing.
    if (Resolve(tween, &owner)) owner->KillRecord(tween.index, complete);
}

// Completing runs the callbacks on the way, but a tween whose object is gone just dies.
void TweenSystem::KillRecord(std::uint32_t index, bool complete) {
    TweenRecord& r = At(index);
    if (!r.alive) return;
    if (complete && !LinkBroken(r)) {
        if (r.loops >= 0) {
            // Jumps over any remaining delay. A top-level tween dies inside Goto, which makes the
            // Die below a no-op; a child in a sequence dies there.
            Goto(index, r.Total());
        } else {
            // Endless: end on the end value of a forward leg.
            if (!r.started) {
                r.started = true;
                TweenValues::Start(r);
            }
            // A yoyo sequence is at its end value after an even leg, so the drawn leg is rounded
            // up to even: 3 becomes 4, 4 stays.
            const std::int64_t leg =
                r.kind == Kind::Sequence && r.loopType == LoopType::Yoyo ? r.drawnLeg + (r.drawnLeg & 1) : 0;
            Draw(index, leg, r.duration);
            if (r.alive) Call(r.onUpdate);
            if (r.alive) {
                Die(index);
                Call(r.onComplete);
            }
        }
    }
    Die(index);
}

// Scans the whole pool rather than `running`, because children inside sequences count too. Killing
// one leaves its sequence going, and Sweep passes over it.
int TweenSystem::Kill(const SceneObject* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    const std::uint32_t count = recordCount;
    for (std::uint32_t i = 0; i < count; ++i) {
        TweenRecord& r = At(i);
        if (!r.alive || !((r.linked && r.link == target) || r.object == target)) continue;
        KillRecord(i, complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::KillAll(bool complete) {
    int killed = 0;
    // Taken before any callback runs, so tweens made by OnComplete survive. A sequence counts as
    // one, and its children die with it.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = running[i];
        TweenRecord& r = At(index);
        if (!r.alive || r.parent != TweenRecord::NoChild) continue;
        KillRecord(index, complete);
        ++killed;
    }
    return killed;
}

// Calls nothing and may be called twice. The record stays in its list, with its callbacks intact,
// until OnAnimate collects it.
void TweenSystem::Die(std::uint32_t index) {
    TweenRecord& r = At(index);
    if (!r.alive) return;
    r.alive = false;
    // Skips 0 on wrap-around, the generation an empty handle carries.
    if (++r.generation == 0) r.generation = 1;
    --aliveCount;
    for (const TweenRecord::Entry& e : r.entries)
        if (e.child != TweenRecord::NoChild) Die(e.child);
}

// Releases the children with their sequence, since they are no longer in `running`. A child killed
// on its own keeps its record until then, because the sequence's entries still name its index.
void TweenSystem::Release(std::uint32_t index) {
    TweenRecord& r = At(index);
    for (const TweenRecord::Entry& e : r.entries)
        if (e.child != TweenRecord::NoChild) Release(e.child);
    // Buffers keep their capacity for the next tween that takes this record.
    r.free = true;
    r.accessor = std::monostate{};
    r.onStart = nullptr;
    r.onUpdate = nullptr;
    r.onComplete = nullptr;
    r.object.Reset();
    r.link.Reset();
    r.shakePoints.clear();
    r.entries.clear();
    r.parent = TweenRecord::NoChild;
    freeRecords.push_back(index);
}

bool TweenSystem::LinkBroken(const TweenRecord& r) const {
    if (r.linked) {
        const SceneObject* o = r.link.Get();
        if (!o || o->IsDestroying()) return true;
    }
    if (MovesTransform(r.target)) {
        const SceneObject* o = r.object.Get();
        if (!o || o->IsDestroying()) return true;
    }
    return false;
}

void TweenSystem::Call(std::function<void()>& callback) {
    if (!callback) return;
    // Moved out while it runs, so a callback that replaces itself does not destroy the running one.
    std::function<void()> running = std::move(callback);
    callback = nullptr;
    running();
    // Put back for the next run unless the callback set a new one. The field is empty meanwhile,
    // so a callback that re-enters Goto does not call itself.
    if (!callback) callback = std::move(running);
}

} // namespace ps
