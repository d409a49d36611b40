#pragma once
// The state of one tween in the tween system's pool (internal to the tween library). Values of
// every kind are kept in a Vec4: a number in x, a Vec2 in xy, a Vec3 in xyz, a colour as rgba,
// a rotation as the quaternion's xyzw.
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <variant>
#include <vector>

namespace ps {

struct TweenRecord {
    enum class Kind : std::uint8_t { Float, Int, Vec2, Vec3, Quat, Color, Alpha, Shake, Sequence };
    // What the value is written to.
    enum class Target : std::uint8_t {
        None, // a sequence
        Accessor,
        LocalPosition,
        Position,
        LocalPositionX,
        LocalPositionY,
        LocalPositionZ,
        PositionX,
        PositionY,
        PositionZ,
        LocalScale,
        LocalRotation,
        Rotation,
    };
    template <class T> struct Accessor {
        std::function<T()> get;
        std::function<void(T)> set;
    };
    using Accessors = std::variant<std::monostate, Accessor<float>, Accessor<int>, Accessor<ps::Vec2>,
                                   Accessor<ps::Vec3>, Accessor<ps::Quat>, Accessor<ps::Color>>;
    // A tween placed in a sequence, or a callback (child == NoChild).
    struct Entry {
        double time = 0;
        std::uint32_t child = NoChild;
        std::function<void()> callback;
    };
    static constexpr std::uint32_t NoChild = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t generation = 1; // bumped when the tween dies, so its handles read dead
    bool alive = false;
    bool free = false;  // back in the pool
    bool atEnd = false; // drawn at its end (a sequence may still rewind it)
    Kind kind = Kind::Float;
    Target target = Target::None;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool started = false;
    bool fromSet = false;
    bool relative = false;
    bool snapping = false;
    bool linked = false;
    std::uint32_t parent = NoChild; // the sequence that drives it

    float duration = 0; // one loop
    float delay = 0;
    int loops = 1;       // -1: endless
    double position = 0; // seconds since it was set going, delay included

    Vec4 from{0};
    Vec4 to{0};
    // What every frame touches comes first, so a tween's update reads as few cache lines as it can.
    Ref<SceneObject> object; // the transform's owner, for transform targets
    std::function<void()> onUpdate;
    Accessors accessor;
    Ref<SceneObject> link;
    std::function<void()> onStart, onComplete;

    // Shakes: offsets visited in turn, from the start value and back to it.
    std::vector<Vec3> shakePoints;

    // Sequences: entries by time; where the sequence was last drawn.
    std::vector<Entry> entries;
    double lastAppendTime = 0;
    double drawnTime = -1; // -1: nothing drawn in this loop yet
    std::int64_t drawnLeg = 0;

    double Total() const {
        return loops < 0 ? std::numeric_limits<double>::infinity()
                         : delay + static_cast<double>(duration) * (loops == 0 ? 1 : loops);
    }
};

} // namespace ps
