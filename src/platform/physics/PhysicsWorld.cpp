/*
 * Simulates enabled colliders and rigid bodies with Bullet and answers ray queries. Components
 * have entries owned by Impl, and Sync compares these with the components and their transforms and
 * carries the differences into Bullet. A fixed step runs Sync, one Bullet step, WriteBack to the
 * transforms and then the trigger reports; ray queries sync first as well, so they see changes
 * made since the step. Components hold raw pointers to the world and their entry, which are
 * cleared on removal and when the world dies.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace ps {

struct PhysicsBodyEntry;

// One enabled collider. It owns its shape and sits in the Bullet world either alone (static,
// moved by its transform, or a trigger) or as a child of its object's rigid body.
struct PhysicsColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t id = 0; // creation order: stable across runs, orders contacts
    ColliderShape desc;
    Vec3 scale{1, 1, 1}; // the object's lossy scale the shape was built for
    // Owned here even while a body's compound uses it, so it must be taken out of the compound
    // before it is replaced or freed.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object; // used while alone
    bool alone = false;                        // `object` is in the world
    bool awake = false;                        // moved lately
    std::uint64_t wokenAt = 0;                 // the step count when last moved
    PhysicsBodyEntry* body = nullptr;          // a child of this body's shape
    PhysicsBodyEntry* wantedBody = nullptr;    // the body of its object, resolved after enables
    // This flag and the layer are the values last given to Bullet; SyncCollider compares them with
    // the component to notice a change.
    bool trigger = false;
    int layer = 0;
    // The world's filterEpoch at insertion. A different value there means the layer masks have
    // changed and the object must be put in again.
    std::uint64_t filterEpoch = 0;
    std::uint64_t version = 0; // of the transform when last placed
};

// One enabled rigid body: a Bullet body whose shape holds its object's solid colliders.
struct PhysicsBodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound; // null while the body has no collider
    std::vector<PhysicsColliderEntry*> children;
    // Set when a child joins or leaves; SyncBody then rebuilds the compound.
    bool shapeDirty = true;
    // The settings Bullet has now.
    float mass = 0;
    // Differs from an ordinary drag, so the first sync sets the damping.
    float drag = -1;
    float angularDrag = -1;
    float dampingStep = 0;
    bool gravity = false;
    bool kinematic = false;
    int layer = 0;
    std::uint64_t filterEpoch = 0;
    std::uint64_t version = 0; // of the transform when last read or written
    bool stepped = false;      // has been through a step since it entered
    // Pushes asked for since the last step, applied once the settings are in place.
    Vec3 force{0, 0, 0};
    // Kept apart from force because it is multiplied by the mass at sync, when the current mass is
    // known.
    Vec3 acceleration{0, 0, 0};
    Vec3 impulse{0, 0, 0};
    Vec3 velocityChange{0, 0, 0};
};

namespace {

// Bullet's pools of contact manifolds and pair algorithms are made whole up front, 4096 entries
// each by default: about 4 MB per world, against the few dozen pairs that ever touch on a
// board (a collapsing tower, a few units, the tiles' volumes). A pool that runs out falls back
// on ordinary allocation, so this only bounds what is kept ready.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// Far beyond any scene of the game yet short enough for single precision: Bullet tests
// segments, and an endless one would put infinities into its box and fraction arithmetic.
constexpr float RayLength = 1e6f;
// Keeps a zero size or scale from producing a degenerate shape.
constexpr float MinimumSize = 1e-4f;
// Bullet takes a mass of zero to mean an immovable body, so a dynamic one needs at least this
// much.
constexpr float MinimumMass = 1e-4f;

// What a Bullet collision object stands for, in its user index.
enum ObjectKind { GroundObject = 0, ColliderObject = 1, BodyObject = 2 };

btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// The scalar part comes first in this constructor and last in Bullet's.
Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A layer outside 0..31 gives no bits, and an object in no group passes no pair or ray filter.
int Group(int layer) {
    return static_cast<int>(LayerMask::Of(layer).value);
}

// Bullet damps by (1 - d)^dt; the game's drag shrinks the velocity by 1 / (1 + drag * dt) a step.
float Damping(float drag, float dt) {
    if (!(drag > 0) || !(dt > 0)) return 0;
    return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& d, const Vec3& lossyScale) {
    // A mirrored object has negative scale but needs the same positive extents.
    const Vec3 s = glm::abs(lossyScale);
    switch (d.kind) {
    case ColliderShape::Kind::Box: {
        // Bullet takes half extents: size (1, 1, 1) under scale (2, 1, 1) becomes (1, 0.5, 0.5).
        const Vec3 half = glm::max(glm::abs(d.size) * s * 0.5f, Vec3(MinimumSize));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The margin lies inside the box; a thin box needs a thinner one.
        const float smallest = std::min({half.x, half.y, half.z});
        if (smallest < 2 * box->getMargin()) box->setMargin(smallest * 0.5f);
        return box;
    }
    case ColliderShape::Kind::Sphere: {
        // A sphere cannot be stretched, so the largest axis scale sets its radius.
        const float r = std::max(std::abs(d.radius) * std::max({s.x, s.y, s.z}), MinimumSize);
        return std::make_unique<btSphereShape>(r);
    }
    case ColliderShape::Kind::Capsule: {
        const int axis = std::clamp(d.direction, 0, 2);
        float across = 0;
        for (int i = 0; i < 3; ++i)
            if (i != axis) across = std::max(across, s[i]);
        const float r = std::max(std::abs(d.radius) * across, MinimumSize);
        // Bullet's capsule height is the distance between the cap centres, so both radii come off.
        // Height 2 with radius 0.5 leaves 1; a height below the diameter leaves 0, which is a
        // sphere.
        const float straight = std::max(std::abs(d.height) * s[axis] - 2 * r, 0.0f);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
        return std::make_unique<btCapsuleShape>(r, straight);
    }
    }
    return nullptr;
}

// The side of a possible pair, as the pair filter and the contact report see it.
struct Volume {
    std::uint64_t id = 0;
    SceneObject* object = nullptr; // null for the ground
    bool trigger = false;
    bool simulated = false; // a dynamic rigid body
    bool solid = true;      // false for a body without collider
};

// The user index decides how the user pointer is cast, so the two must be set together. The ground
// takes the default branch and keeps id 0 and a null object.
Volume Describe(const btCollisionObject* o) {
    Volume v;
    switch (o->getUserIndex()) {
    case ColliderObject: {
        auto* e = static_cast<PhysicsColliderEntry*>(o->getUserPointer());
        v.id = e->id;
        v.object = &e->collider->GameObject();
        // Read from the entry, not the component, so the answer matches what Bullet was last given
        // even if isTrigger has changed since.
        v.trigger = e->trigger;
        break;
    }
    case BodyObject: {
        auto* b = static_cast<PhysicsBodyEntry*>(o->getUserPointer());
        v.id = b->id;
        v.object = &b->rigidbody->GameObject();
        v.simulated = !b->kinematic;
        v.solid = !b->children.empty();
        break;
    }
    default:
        break;
    }
    return v;
}

// Asked both ways because either object may be the ancestor.
bool Related(const SceneObject& a, const SceneObject& b) {
    return a.GetTransform().IsChildOf(b.GetTransform()) || b.GetTransform().IsChildOf(a.GetTransform());
}

// Which pairs Bullet should look at: triggers meet everything but the ground, solids meet
// only simulated bodies (two static or moved colliders never push each other), and nothing
// meets its own hierarchy.
struct PairFilter : btOverlapFilterCallback {
    // Bullet asks this when two boxes begin to overlap and then keeps the pair. Whatever the
    // answer depends on may change only together with a removal and a new insertion, as
    // SyncCollider and SyncBody do.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const Volume a = Describe(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const Volume b = Describe(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a.solid || !b.solid) return false;
        if (a.object && b.object && Related(*a.object, *b.object)) return false;
        // Two triggers also pair up; the ground has no object and so drops out here.
        if (a.trigger || b.trigger) return a.object && b.object;
        return a.simulated || b.simulated;
    }
};

struct FoundHit {
    const btCollisionObject* object = nullptr;
    float fraction = 0;
    btVector3 normal{0, 0, 0};
    int part = -1;
};

// Gathers what Bullet's ray test meets. The inherited m_closestHitFraction is the cut-off beyond
// which Bullet ignores hits, and the two modes differ in whether they move it.
struct RayCollector : btCollisionWorld::RayResultCallback {
    std::uint32_t mask = 0;
    bool triggers = false;
    bool keepAll = false;
    std::vector<FoundHit> found; // every hit when keepAll, else the nearest

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == GroundObject) return false; // met exactly, outside Bullet
        const Volume v = Describe(o);
        // Bodies without a collider are in the world too, but a ray must pass through them.
        return v.solid && (triggers || !v.trigger);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        FoundHit h;
        h.object = r.m_collisionObject;
        h.fraction = r.m_hitFraction;
        // A local normal is only turned by the object's rotation; its position plays no part in a
        // direction.
        h.normal = normalInWorldSpace
                       ? r.m_hitNormalLocal
                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // For a body's compound shape Bullet names the child shape hit here.
        h.part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        m_collisionObject = r.m_collisionObject;
        if (keepAll) {
            found.push_back(h);
            // The cut-off stays where it was, so farther objects are still reported.
            return m_closestHitFraction;
        }
        // Replaces the earlier hit and pulls the cut-off in, so what Bullet reports later is no
        // farther away.
        found.assign(1, h);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

} // namespace

struct PhysicsWorld::Impl {
    // A touching trigger pair, with the smaller id in `a`. The object pointers are turned into
    // Refs before any component is notified.
    struct Contact {
        std::uint64_t a = 0, b = 0;
        SceneObject* objectA = nullptr;
        SceneObject* objectB = nullptr;
    };

    explicit Impl(Engine& e) : engine(e) {
        // Several contact points from the first touch, so a box lands flat on the ground instead
        // of on a corner (box on box has them anyway).
        config.setPlaneConvexMultipointIterations();
        world.setGravity(ToBt(gravity));
        // Objects are put in their place (and their boxes updated) when their transform moves.
        world.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
        // At the start each layer collides with all layers.
        layerMasks.fill(0xFFFFFFFFu);
        ground.setCollisionShape(&groundShape);
        ground.setUserIndex(GroundObject);
        ground.setUserPointer(nullptr);
        // Syncs before the first step already need a step length to work out damping.
        stepLength = engine.GetTime().fixedDeltaTime;
    }

    // The entries are declared after the Bullet world and so are destroyed before it. Taking their
    // objects out first keeps the world from holding pointers to freed ones.
    ~Impl() {
        for (auto& e : colliders)
            if (e->alone) world.removeCollisionObject(e->object.get());
        for (auto& b : bodies)
            world.removeRigidBody(b->body.get());
        if (groundOn) world.removeCollisionObject(&ground);
    }

    int Mask(int layer) const { return layer >= 0 && layer < 32 ? static_cast<int>(layerMasks[layer]) : 0; }

    void SetGround(bool on) {
        if (on == groundOn) return;
        if (on) {
            world.addCollisionObject(&ground, Group(Layers::Default), Mask(Layers::Default));
        } else {
            // Must come before the removal, which drops the contacts used to find the resting
            // bodies.
            WakeTouching(&ground);
            world.removeCollisionObject(&ground);
        }
        groundOn = on;
    }

    // --- Colliders -------------------------------------------------------------------------

    btTransform PoseOf(const PhysicsColliderEntry& e) const {
        const Transform& t = e.collider->GetTransform();
        btTransform pose;
        pose.setOrigin(ToBt(t.TransformPoint(e.desc.center)));
        pose.setRotation(ToBt(t.Rotation()));
        return pose;
    }

    // Needs a built shape and an object that is not in the world now. The Bullet object is made
    // once and reused for later insertions.
    void InsertAlone(PhysicsColliderEntry& e) {
        if (!e.object) {
            e.object = std::make_unique<btCollisionObject>();
            e.object->setUserIndex(ColliderObject);
            e.object->setUserPointer(&e);
        }
        e.object->setCollisionShape(e.shape.get());
        // Kinematic, so that Bullet tests it against other static or moved volumes. It is awake
        // only in the steps it moves: a moving solid wakes the bodies it touches, a body may sleep
        // on a still one, and a pair of still volumes keeps the contact it had.
        int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(flags);
        e.object->forceActivationState(ACTIVE_TAG);
        e.awake = true;
        e.wokenAt = steps;
        const btTransform pose = PoseOf(e);
        e.object->setWorldTransform(pose);
        e.object->setInterpolationWorldTransform(pose);
        world.addCollisionObject(e.object.get(), Group(e.layer), Mask(e.layer));
        e.alone = true;
    }

    // Bodies resting on something that goes away or changes must fall again.
    void WakeTouching(const btCollisionObject* o) {
        // Looks at the contact manifolds Bullet holds now, so it has to run while `o` is still in
        // the world.
        const int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* other = m->getBody0() == o   ? m->getBody1()
                                             : m->getBody1() == o ? m->getBody0()
                                                                  : nullptr;
            if (other && other->getUserIndex() == BodyObject && !other->isStaticOrKinematicObject())
                const_cast<btCollisionObject*>(other)->activate(true);
        }
    }

    // Afterwards nothing in Bullet uses the entry's shape, so it may be replaced or freed. The
    // entry is then neither alone nor in a body, which SyncCollider takes as a request to place
    // it.
    void Detach(PhysicsColliderEntry& e) {
        if (e.alone) {
            WakeTouching(e.object.get());
            world.removeCollisionObject(e.object.get());
            e.alone = false;
        }
        if (PhysicsBodyEntry* b = e.body) {
            // The compound is still null when the collider joined a body whose shape has not been
            // built yet.
            if (b->compound) b->compound->removeChildShape(e.shape.get());
            b->children.erase(std::remove(b->children.begin(), b->children.end(), &e), b->children.end());
            b->shapeDirty = true;
            e.body = nullptr;
        }
    }

    // Brings one collider up to date by the cheapest way that suffices: placing it anew,
    // reinserting it for its filter, or moving its box. Colliders in a body need no move, since
    // the body carries them.
    void SyncCollider(PhysicsColliderEntry& e) {
        Collider& c = *e.collider;
        const Transform& t = c.GetTransform();
        const std::uint64_t version = t.Version();
        const ColliderShape desc = c.Shape();
        // The lossy scale is worked out again only after the transform has changed.
        const Vec3 scale = version != e.version ? t.LossyScale() : e.scale;
        const int layer = c.GameObject().Layer();
        // A trigger stands alone even when its object has a rigid body; a body's compound takes
        // solid colliders only.
        PhysicsBodyEntry* wanted = c.isTrigger ? nullptr : e.wantedBody;
        const bool shapeChanged = !e.shape || !(desc == e.desc) || scale != e.scale;

        // The last condition catches a new collider and one whose body has just been removed.
        if (shapeChanged || c.isTrigger != e.trigger || wanted != e.body || (!e.body && !e.alone)) {
            Detach(e);
            if (shapeChanged) {
                auto shape = MakeShape(desc, scale);
                // Lets MakeHit get from the child shape that was hit back to its collider.
                shape->setUserPointer(&e);
                // The old shape is freed here, which is why Detach had to come first.
                e.shape = std::move(shape);
                e.desc = desc;
                e.scale = scale;
            }
            e.trigger = c.isTrigger;
            e.version = version;
            if (wanted) {
                e.body = wanted;
                wanted->children.push_back(&e);
                wanted->shapeDirty = true;
            } else {
                e.layer = layer;
                e.filterEpoch = filterEpoch;
                InsertAlone(e);
            }
            return;
        }
        if (e.body) {
            e.version = version;
            return;
        }
        if (layer != e.layer || e.filterEpoch != filterEpoch) {
            // Pairs are filtered when made: a new group needs the object put in again.
            WakeTouching(e.object.get());
            world.removeCollisionObject(e.object.get());
            e.alone = false;
            e.layer = layer;
            e.filterEpoch = filterEpoch;
            InsertAlone(e);
            e.version = version;
            return;
        }
        if (version != e.version) {
            const btTransform pose = PoseOf(e);
            // A new pose does not reach the broadphase by itself while automatic box updates are
            // limited to active objects, hence the explicit update.
            e.object->setWorldTransform(pose);
            world.updateSingleAabb(e.object.get());
            e.version = version;
            if (!e.awake) e.object->forceActivationState(ACTIVE_TAG);
            e.awake = true;
            // A collider moved at step count 5 stays awake through further syncs at 5, such as
            // those of ray queries. Once a step makes the count 6 and it has not moved again, the
            // next sync puts it to sleep.
            e.wokenAt = steps;
        } else if (e.awake && e.wokenAt < steps) { // it has been awake through a step
            e.object->forceActivationState(ISLAND_SLEEPING);
            e.awake = false;
        }
    }

    // --- Rigid bodies ----------------------------------------------------------------------

    void RebuildShape(PhysicsBodyEntry& b) {
        // Child order then depends on creation order alone, not on the order in which colliders
        // were attached.
        std::sort(b.children.begin(), b.children.end(),
                  [](const PhysicsColliderEntry* x, const PhysicsColliderEntry* y) { return x->id < y->id; });
        std::unique_ptr<btCompoundShape> compound;
        if (!b.children.empty()) {
            compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
            for (PhysicsColliderEntry* c : b.children) {
                btTransform local;
                local.setIdentity();
                // Bullet gets no object scale, so the offset is scaled by hand: centre (0, 1, 0)
                // under scale (1, 2, 1) lies at y = 2. No rotation is needed because the collider
                // shares its object's.
                local.setOrigin(ToBt(c->desc.center * c->scale));
                compound->addChildShape(local, c->shape.get());
            }
        }
        // The body must be given its new shape before the assignment below frees the old compound.
        b.body->setCollisionShape(compound ? static_cast<btCollisionShape*>(compound.get()) : &emptyShape);
        b.compound = std::move(compound);
        int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // A body without colliders still moves, but must not push anything.
        if (b.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        b.body->setCollisionFlags(flags);
        b.shapeDirty = false;
    }

    // Switches a body between kinematic and dynamic and sets its mass. It reads the compound for
    // the inertia, so a changed shape has to be rebuilt first.
    void ApplyMass(PhysicsBodyEntry& b, float mass, bool kinematic) {
        btRigidBody& body = *b.body;
        if (kinematic) {
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            // Keeps the kinematic body active, so Bullet goes on following the poses it is given.
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            btVector3 inertia(0, 0, 0);
            if (b.compound)
                b.compound->calculateLocalInertia(mass, inertia);
            else
                inertia = btVector3(1, 1, 1) * (0.1f * mass); // a ball of radius 0.5
            body.setMassProps(mass, inertia);
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet's ordinary activation does not leave the state that disables sleeping, so it
            // is forced out here.
            if (b.kinematic || body.getActivationState() == DISABLE_DEACTIVATION)
                body.forceActivationState(ACTIVE_TAG);
            body.activate(true);
        }
        body.updateInertiaTensor();
        b.mass = mass;
        b.kinematic = kinematic;
    }

    void ApplyGravity(PhysicsBodyEntry& b, bool on) {
        btRigidBody& body = *b.body;
        if (on) {
            // While the flag is set, Bullet's world does not hand its own gravity to the body, so
            // a body without gravity keeps zero.
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(ToBt(gravity));
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        // Compares with the old setting, so it must run before the field is updated. A sleeping
        // body would otherwise not react to the change.
        if (b.gravity != on && !b.kinematic) body.activate(true);
        b.gravity = on;
    }

    // Carries the transform into Bullet. `inWorld` is false before the body's first insertion,
    // when it has no broadphase box to update.
    void PlaceBody(PhysicsBodyEntry& b, bool inWorld) {
        const Transform& t = b.rigidbody->GetTransform();
        btTransform pose;
        pose.setOrigin(ToBt(t.Position()));
        pose.setRotation(ToBt(t.Rotation()));
        btRigidBody& body = *b.body;
        body.setWorldTransform(pose);
        // A kinematic body keeps its pose of the last step as the start of its move, so Bullet
        // sees its velocity; placing it before its first step is no move.
        if (!b.kinematic || !b.stepped) body.setInterpolationWorldTransform(pose);
        if (!b.kinematic) body.activate(true);
        if (inWorld) world.updateSingleAabb(&body);
        // Remembered so that the next sync does not place the body again for the same change.
        b.version = t.Version();
    }

    // Applies settings before pushes, so forces act with the current mass. A change that affects
    // pair filtering or the shape takes the body out and puts it back in.
    void SyncBody(PhysicsBodyEntry& b) {
        Rigidbody& rb = *b.rigidbody;
        const float mass = std::max(rb.mass, MinimumMass);
        const int layer = rb.GameObject().Layer();
        const bool reinsert =
            b.shapeDirty || rb.isKinematic != b.kinematic || layer != b.layer || b.filterEpoch != filterEpoch;
        if (reinsert) {
            WakeTouching(b.body.get());
            world.removeRigidBody(b.body.get());
            // Shape first, then mass: the inertia is calculated from the new compound.
            if (b.shapeDirty) RebuildShape(b);
            ApplyMass(b, mass, rb.isKinematic);
            b.layer = layer;
            b.filterEpoch = filterEpoch;
            world.addRigidBody(b.body.get(), Group(layer), Mask(layer));
            // Set to the opposite value so that ApplyGravity sees a change and wakes a dynamic
            // body.
            b.gravity = !rb.useGravity; // Bullet has reset it
            ApplyGravity(b, rb.useGravity);
        } else {
            if (mass != b.mass) ApplyMass(b, mass, b.kinematic);
            if (rb.useGravity != b.gravity) ApplyGravity(b, rb.useGravity);
        }
        // The step length counts as well, since the same drag needs a different Bullet damping for
        // another step.
        if (rb.drag != b.drag || rb.angularDrag != b.angularDrag || stepLength != b.dampingStep) {
            b.body->setDamping(Damping(rb.drag, stepLength), Damping(rb.angularDrag, stepLength));
            b.drag = rb.drag;
            b.angularDrag = rb.angularDrag;
            b.dampingStep = stepLength;
        }
        // WriteBack stores the version of its own changes, so a difference here means the
        // transform was changed elsewhere.
        if (rb.GetTransform().Version() != b.version) PlaceBody(b, true);

        if (b.kinematic) {
            // Pushes do not move a kinematic body, and keeping them would release them all at once
            // when it turns dynamic.
            b.force = b.acceleration = b.impulse = b.velocityChange = Vec3(0);
            return;
        }
        // An acceleration of 2 on mass 3 adds a force of 6. Bullet gathers forces until its next
        // step and then clears them.
        const Vec3 push = b.force + b.acceleration * mass;
        if (push != Vec3(0)) b.body->applyCentralForce(ToBt(push));
        if (b.impulse != Vec3(0)) b.body->applyCentralImpulse(ToBt(b.impulse));
        if (b.velocityChange != Vec3(0))
            b.body->setLinearVelocity(b.body->getLinearVelocity() + ToBt(b.velocityChange));
        // Applying a force or an impulse does not wake a sleeping body by itself.
        if (push != Vec3(0) || b.impulse != Vec3(0) || b.velocityChange != Vec3(0)) b.body->activate(true);
        // Sync may run several times between steps; without this the same push would be applied
        // again.
        b.force = b.acceleration = b.impulse = b.velocityChange = Vec3(0);
    }

    // Copies simulated poses to the transforms. Kinematic bodies are skipped because their
    // transform leads, and sleeping ones because they have not moved.
    void WriteBack() {
        for (auto& entry : bodies) {
            PhysicsBodyEntry& b = *entry;
            b.stepped = true;
            if (b.kinematic || !b.body->isActive()) continue;
            const btTransform& pose = b.body->getWorldTransform();
            Transform& t = b.rigidbody->GetTransform();
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
            // Without this the next sync would take the simulation's own movement for an outside
            // change and place the body again.
            b.version = t.Version();
        }
    }

    // --- Whole world -----------------------------------------------------------------------

    void Sync() {
        // Bodies may be enabled before or after the colliders of their object, so the match waits
        // until here. Disabled bodies have a null entry and are passed over; the first enabled one
        // is chosen.
        if (structureDirty) {
            for (auto& e : colliders) {
                e->wantedBody = nullptr;
                for (Rigidbody* rb : e->collider->GameObject().GetComponents<Rigidbody>())
                    if (rb->entry) {
                        e->wantedBody = rb->entry;
                        break;
                    }
            }
            structureDirty = false;
        }
        // Colliders go first because they change the child lists from which SyncBody rebuilds
        // shapes in the same pass.
        for (auto& e : colliders)
            SyncCollider(*e);
        for (auto& b : bodies)
            SyncBody(*b);
    }

    // Trigger pairs that touch after the step just made, ordered by their volumes' ids.
    void CollectContacts() {
        contacts.clear();
        const int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const Volume a = Describe(m->getBody0());
            const Volume b = Describe(m->getBody1());
            if ((!a.trigger && !b.trigger) || !a.object || !b.object) continue;
            bool touching = false;
            for (int j = 0; j < m->getNumContacts() && !touching; ++j)
                touching = m->getContactPoint(j).getDistance() <= 0;
            if (!touching) continue;
            // The smaller id goes first, so a pair has the same key whichever way round Bullet
            // lists it.
            if (a.id < b.id)
                contacts.push_back({a.id, b.id, a.object, b.object});
            else
                contacts.push_back({b.id, a.id, b.object, a.object});
        }
        std::sort(contacts.begin(), contacts.end(),
                  [](const Contact& x, const Contact& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
        // The same pair may come from more than one manifold, and sorting has put its copies side
        // by side.
        contacts.erase(
            std::unique(contacts.begin(), contacts.end(),
                        [](const Contact& x, const Contact& y) { return x.a == y.a && x.b == y.b; }),
            contacts.end());
    }

    static void Notify(SceneObject& object, SceneObject& other) {
        // The size is read again on each round and elements are reached by index, since growth of
        // the list would invalidate iterators.
        const auto& list = object.Components();
        for (std::size_t i = 0; i < list.size(); ++i) { // a reaction may add components
            Component* c = list[i].get();
            if (!c->IsDestroying() && c->IsActiveAndEnabled()) c->OnTriggerEnter(other);
        }
    }

    // Reports pairs that touch now but did not after the previous step. If (1, 4) touched before
    // and now (1, 4) and (2, 4) do, only (2, 4) is reported; a pair that parts and meets again is
    // reported again.
    void ReportTriggers() {
        CollectContacts();
        entered.clear();
        for (const Contact& c : contacts)
            if (!std::binary_search(touching.begin(), touching.end(), std::make_pair(c.a, c.b)))
                entered.emplace_back(Ref<SceneObject>(c.objectA), Ref<SceneObject>(c.objectB));
        touching.clear();
        for (const Contact& c : contacts)
            touching.emplace_back(c.a, c.b);
        for (auto& [refA, refB] : entered) {
            // A reaction may destroy either object, so both Refs are checked again before the
            // second side is told.
            if (SceneObject* a = refA.Get(); a && refB.Get()) Notify(*a, *refB.Get());
            if (SceneObject* b = refB.Get(); b && refA.Get()) Notify(*b, *refA.Get());
        }
    }

    // Turns Bullet's fraction of the segment into a distance: 0.25 of a ray of length 100 is 25.
    // For a body it also looks up which child collider was met.
    RaycastHit MakeHit(const FoundHit& f, const Vec3& origin, const Vec3& dir, float length) const {
        RaycastHit hit;
        hit.distance = f.fraction * length;
        hit.point = origin + dir * hit.distance;
        // A zero normal is left alone, because normalizing it would divide by zero.
        hit.normal = FromBt(f.normal.fuzzyZero() ? f.normal : f.normal.normalized());
        if (f.object->getUserIndex() == ColliderObject) {
            auto* e = static_cast<PhysicsColliderEntry*>(f.object->getUserPointer());
            hit.collider = e->collider;
            hit.object = &e->collider->GameObject();
        } else if (f.object->getUserIndex() == BodyObject) {
            auto* b = static_cast<PhysicsBodyEntry*>(f.object->getUserPointer());
            hit.rigidbody = b->rigidbody;
            hit.object = &b->rigidbody->GameObject();
            // Without a valid child index the hit names the body but no collider.
            if (b->compound && f.part >= 0 && f.part < b->compound->getNumChildShapes())
                hit.collider =
                    static_cast<PhysicsColliderEntry*>(b->compound->getChildShape(f.part)->getUserPointer())
                        ->collider;
        }
        return hit;
    }

    // Hits along the ray: the nearest only, or all of them nearest first.
    std::vector<RaycastHit> Cast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                 QueryTriggers triggers, bool all) {
        std::vector<RaycastHit> hits;
        const float norm = glm::length(direction);
        // The negated comparisons also refuse NaN. An infinite maxDistance passes and is cut to
        // RayLength below.
        if (!Finite(origin) || !Finite(direction) || !(norm > 0) || !(maxDistance > 0)) return hits;
        Sync();
        // With a unit direction, distances along the ray are in world units whatever length the
        // caller's vector had.
        const Vec3 dir = direction / norm;
        const float length = std::min(maxDistance, RayLength);

        RayCollector collector;
        collector.mask = mask.value;
        collector.triggers = triggers == QueryTriggers::Collide;
        collector.keepAll = all;
        collector.m_flags =
            btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; // precise on boxes far away
        world.rayTest(ToBt(origin), ToBt(origin + dir * length), collector);
        for (const FoundHit& f : collector.found)
            hits.push_back(MakeHit(f, origin, dir, length));

        // The ground is met exactly: Bullet would cut the endless plane into huge triangles.
        if (groundOn && mask.Contains(Layers::Default) && origin.y >= 0 && dir.y < 0) {
            // From height 4 along (0.6, -0.8, 0) this gives t = 5, and the point lies 3 further
            // along x.
            const float t = -origin.y / dir.y;
            // In nearest-only mode there is at most one earlier hit, so the front one is the one
            // to beat.
            if (t <= length && (all || hits.empty() || t < hits.front().distance)) {
                RaycastHit ground;
                ground.distance = t;
                ground.point = Vec3(origin.x + dir.x * t, 0, origin.z + dir.z * t);
                ground.normal = Vec3(0, 1, 0);
                if (!all) hits.clear();
                hits.push_back(ground);
            }
        }
        // Bullet reports hits in no useful order; the stable sort leaves equal distances in the
        // order they were found.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
        return hits;
    }

    Engine& engine;
    // The world keeps pointers to the configuration, dispatcher, broadphase and solver, so these
    // are declared before it and destroyed after it.
    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter pairFilter;
    btStaticPlaneShape groundShape{btVector3(0, 1, 0), 0};
    btCollisionObject ground;
    btEmptyShape emptyShape;
    bool groundOn = false;
    Vec3 gravity{0, -9.81f, 0};
    // Bit j of element i is set while layers i and j collide. IgnoreLayerCollision changes both
    // sides together, so the table stays symmetric.
    std::array<std::uint32_t, 32> layerMasks{};
    std::uint64_t filterEpoch = 1;
    // Colliders and bodies draw from the same counter, so an id names one volume even where both
    // kinds meet in a contact. Zero is left to the ground.
    std::uint64_t nextId = 1;
    // Set when a collider or body is added or a body removed; the next Sync then matches colliders
    // with bodies again.
    bool structureDirty = false;
    float stepLength = 0.02f;
    std::uint64_t steps = 0;
    std::vector<std::unique_ptr<PhysicsColliderEntry>> colliders; // in enable order
    std::vector<std::unique_ptr<PhysicsBodyEntry>> bodies;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> touching; // trigger pairs after the last step
    std::vector<Contact> contacts;
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> entered;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl(std::make_unique<Impl>(engine)) {
    impl->SetGround(true);
}

// Components can outlive the world; with their pointers cleared, a later OnDisable of a collider
// does nothing.
PhysicsWorld::~PhysicsWorld() {
    for (auto& e : impl->colliders) {
        e->collider->world = nullptr;
        e->collider->entry = nullptr;
    }
    for (auto& b : impl->bodies) {
        b->rigidbody->world = nullptr;
        b->rigidbody->entry = nullptr;
    }
}

// A zero, negative or NaN step is ignored. Transforms are written before triggers are reported, so
// reactions read the positions of this step.
void PhysicsWorld::OnFixedStep(float dt) {
    if (!(dt > 0)) return;
    impl->stepLength = dt;
    impl->Sync();
    impl->world.stepSimulation(dt, 0, dt); // exactly one Bullet step of the engine's fixed length
    // Counted after the step, so a collider moved in the sync before it now has wokenAt below
    // `steps` and may go to sleep.
    ++impl->steps;
    impl->WriteBack();
    impl->ReportTriggers();
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, QueryTriggers triggers) {
    auto hits = impl->Cast(origin, direction, maxDistance, mask, triggers, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers) {
    return impl->Cast(origin, direction, maxDistance, mask, triggers, true);
}

void PhysicsWorld::SyncTransforms() {
    impl->Sync();
}

Vec3 PhysicsWorld::Gravity() const {
    return impl->gravity;
}

void PhysicsWorld::SetGravity(const Vec3& g) {
    impl->gravity = g;
    impl->world.setGravity(ToBt(g));
    for (auto& b : impl->bodies) // Bullet skips sleeping bodies
        if (b->gravity) {
            b->body->setGravity(ToBt(g));
            if (!b->kinematic) b->body->activate(true);
        }
}

bool PhysicsWorld::GroundPlane() const {
    return impl->groundOn;
}
void PhysicsWorld::SetGroundPlane(bool enabled) {
    impl->SetGround(enabled);
}

// Ignoring layers 1 and 3 clears bit 3 in mask 1 and bit 1 in mask 3. Indices outside 0..31 change
// nothing.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    auto& masks = impl->layerMasks;
    if (ignore) {
        masks[a] &= ~(1u << b);
        masks[b] &= ~(1u << a);
    } else {
        masks[a] |= 1u << b;
        masks[b] |= 1u << a;
    }
    // Colliders standing alone and bodies notice the new epoch at the next sync and are inserted
    // again, which filters their pairs anew.
    ++impl->filterEpoch;
    // The ground has no entry to compare epochs, so it is reinserted at once.
    if (impl->groundOn) {
        impl->SetGround(false);
        impl->SetGround(true);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (impl->layerMasks[a] & (1u << b)) == 0;
}

// Counts the ground while it is on, and a body with all its child colliders as one object.
int PhysicsWorld::CollisionObjectCount() {
    impl->Sync();
    return impl->world.getNumCollisionObjects();
}

// Only registers the collider; its shape and place in Bullet are made at the next Sync. A second
// call for the same collider does nothing.
void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.entry) return;
    auto e = std::make_unique<PhysicsColliderEntry>();
    e->collider = &collider;
    e->id = impl->nextId++;
    collider.world = this;
    collider.entry = e.get();
    impl->colliders.push_back(std::move(e));
    impl->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    PhysicsColliderEntry* e = collider.entry;
    if (!e) return;
    // Bullet must let go of the shape and object before the erase below frees them.
    impl->Detach(*e);
    collider.world = nullptr;
    collider.entry = nullptr;
    auto& list = impl->colliders;
    list.erase(std::find_if(list.begin(), list.end(), [e](auto& p) { return p.get() == e; }));
}

Rigidbody* PhysicsWorld::AttachedRigidbody(const Collider& collider) const {
    const PhysicsColliderEntry* e = collider.entry;
    if (!e) return nullptr;
    // Attachment is settled during Sync, so a collider enabled a moment ago would otherwise still
    // look unattached.
    impl->Sync();
    return e->body ? e->body->rigidbody : nullptr;
}

// Puts the body into the world with the empty shape; its colliders join at the next Sync. A second
// call for the same body does nothing.
void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
    if (rb.entry) return;
    auto b = std::make_unique<PhysicsBodyEntry>();
    b->rigidbody = &rb;
    b->id = impl->nextId++;
    // The mass of 1 is replaced by ApplyMass below. There is no motion state, since PlaceBody and
    // WriteBack exchange the poses.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &impl->emptyShape);
    b->body = std::make_unique<btRigidBody>(info);
    b->body->setUserIndex(BodyObject);
    b->body->setUserPointer(b.get());
    b->body->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    b->kinematic = rb.isKinematic;
    b->layer = rb.GameObject().Layer();
    b->filterEpoch = impl->filterEpoch;
    impl->ApplyMass(*b, std::max(rb.mass, MinimumMass), rb.isKinematic);
    impl->PlaceBody(*b, false);
    // Velocities are set after ApplyMass. RemoveRigidbody stores them in the component, so a body
    // that is disabled and enabled again goes on at its old speed.
    if (!rb.isKinematic) {
        b->body->setLinearVelocity(ToBt(rb.velocity));
        b->body->setAngularVelocity(ToBt(rb.angularVelocity));
    }
    impl->world.addRigidBody(b->body.get(), Group(b->layer), impl->Mask(b->layer));
    b->gravity = !rb.useGravity;
    impl->ApplyGravity(*b, rb.useGravity);
    b->shapeDirty = false; // no collider yet: the empty shape stands
    rb.world = this;
    rb.entry = b.get();
    impl->bodies.push_back(std::move(b));
    impl->structureDirty = true;
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
    PhysicsBodyEntry* b = rb.entry;
    if (!b) return;
    rb.velocity = FromBt(b->body->getLinearVelocity());
    rb.angularVelocity = FromBt(b->body->getAngularVelocity());
    impl->WakeTouching(b->body.get());
    impl->world.removeRigidBody(b->body.get());
    for (PhysicsColliderEntry* c : b->children)
        c->body = nullptr; // they stand alone at the next sync
    // These pointers would dangle once the entry is freed; the structure flag set below makes the
    // next Sync look for another enabled body.
    for (auto& e : impl->colliders)
        if (e->wantedBody == b) e->wantedBody = nullptr;
    rb.world = nullptr;
    rb.entry = nullptr;
    auto& list = impl->bodies;
    list.erase(std::find_if(list.begin(), list.end(), [b](auto& p) { return p.get() == b; }));
    impl->structureDirty = true;
}

// This and the functions below use the entry without a check, so the body must be in the world.
Vec3 PhysicsWorld::BodyVelocity(const Rigidbody& rb) const {
    return FromBt(rb.entry->body->getLinearVelocity());
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& rb, const Vec3& v) {
    // A kinematic body gets its motion from its transform, so a set velocity is dropped.
    if (rb.entry->kinematic) return;
    rb.entry->body->setLinearVelocity(ToBt(v));
    rb.entry->body->activate(true);
}

Vec3 PhysicsWorld::BodyAngularVelocity(const Rigidbody& rb) const {
    return FromBt(rb.entry->body->getAngularVelocity());
}

void PhysicsWorld::SetBodyAngularVelocity(Rigidbody& rb, const Vec3& w) {
    if (rb.entry->kinematic) return;
    rb.entry->body->setAngularVelocity(ToBt(w));
    rb.entry->body->activate(true);
}

// Pushes are only added up here and reach Bullet in SyncBody. The component's own isKinematic is
// asked, since that is the setting in force by then. A vector with NaN or infinity is dropped
// before it can spoil the sum.
void PhysicsWorld::AddBodyForce(Rigidbody& rb, const Vec3& force, ForceMode mode) {
    if (rb.isKinematic || !Finite(force)) return;
    PhysicsBodyEntry& b = *rb.entry;
    switch (mode) {
    case ForceMode::Force:
        b.force += force;
        break;
    case ForceMode::Acceleration:
        b.acceleration += force;
        break;
    case ForceMode::Impulse:
        b.impulse += force;
        break;
    case ForceMode::VelocityChange:
        b.velocityChange += force;
        break;
    }
}

bool PhysicsWorld::BodySleeping(const Rigidbody& rb) const {
    return rb.entry->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeBody(Rigidbody& rb) {
    // Kinematic bodies are kept from sleeping, so there is nothing to wake.
    if (!rb.entry->kinematic) rb.entry->body->activate(true);
}

} // namespace ps
