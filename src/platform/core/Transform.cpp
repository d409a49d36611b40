#include "platform/core/Transform.h"

#include "platform/core/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>

namespace ps {

// Shared by the thread's transforms, so no two changes on a thread get the same version.
static thread_local std::uint64_t nextVersion = 1;

void Transform::Invalidate() {
    worldDirty = true;
    version = ++nextVersion;
    for (Transform* c : children)
        c->Invalidate();
}

Vec3 Transform::LocalEulerAngles() const {
    return math::EulerAngles(localRotation);
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition = p;
    Invalidate();
}
void Transform::SetLocalRotation(const Quat& q) {
    localRotation = glm::normalize(q);
    Invalidate();
}
void Transform::SetLocalEulerAngles(const Vec3& d) {
    SetLocalRotation(math::Euler(d));
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale = s;
    Invalidate();
}

const Mat4& Transform::LocalToWorld() const {
    if (worldDirty) {
        // Scale applies first, then rotation, then translation: with scale 2, no rotation and
        // position (5,0,0), the point (1,0,0) lands at (7,0,0).
        Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                     glm::scale(Mat4(1.0f), localScale);
        world = parent ? parent->LocalToWorld() * local : local;
        worldDirty = false;
    }
    return world;
}

Mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat Transform::Rotation() const {
    return parent ? glm::normalize(parent->Rotation() * localRotation) : localRotation;
}

Vec3 Transform::EulerAngles() const {
    return math::EulerAngles(Rotation());
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    for (Transform* p = parent; p; p = p->parent)
        s *= p->localScale;
    return s;
}

void Transform::SetPosition(const Vec3& p) {
    SetLocalPosition(parent ? Vec3(parent->WorldToLocal() * Vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const Quat& q) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

void Transform::SetEulerAngles(const Vec3& d) {
    SetRotation(math::Euler(d));
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    // Either order works, since both conversions depend on the parent alone.
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::Forward() const {
    return Rotation() * math::Forward();
}
Vec3 Transform::Right() const {
    return Rotation() * math::Right();
}
Vec3 Transform::Up() const {
    return Rotation() * math::Up();
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 d = target - Position();
    // Too close to give a direction, so the rotation is kept.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(math::LookRotation(d, worldUp));
}

void Transform::Translate(const Vec3& delta) {
    SetPosition(Position() + delta);
}

void Transform::Rotate(const Vec3& e) {
    SetLocalRotation(localRotation * math::Euler(e));
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
    return Vec3(LocalToWorld() * Vec4(p, 1.0f));
}
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    return Vec3(WorldToLocal() * Vec4(p, 1.0f));
}
Vec3 Transform::TransformDirection(const Vec3& d) const {
    return Rotation() * d;
}

// Neither invalidates nor updates the active state: SetParent does both afterwards, and the scene
// calls this on objects it is about to free.
void Transform::DetachFromParent() {
    if (!parent) return;
    auto& sib = parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    for (Transform* p = newParent; p; p = p->parent)
        if (p == this) return; // would make a cycle
    bool wasActive = owner->ActiveInHierarchy();
    // World values are read before detaching, while the old parent still counts.
    Vec3 wp = Position();
    Quat wr = Rotation();
    Vec3 ws = LossyScale();
    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        localPosition = parent ? Vec3(parent->WorldToLocal() * Vec4(wp, 1.0f)) : wp;
        localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * wr) : wr;
        Vec3 ps = parent ? parent->LossyScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 2 gives a local 3. Where the parent's axis is
        // 0 the world value is kept, avoiding a division by zero.
        localScale = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                          ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    Invalidate();
    // Last, so that OnEnable and OnDisable callbacks see the new parent and placement.
    owner->OnHierarchyActiveMaybeChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? children[static_cast<size_t>(index)] : nullptr;
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children)
        if (c->owner->name == childName) return c;
    return nullptr;
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    auto& sib = parent->children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// Only the order of the parent's children changes, not the placement, so nothing is invalidated.
void Transform::SetAsLastSibling() {
    if (!parent) return;
    auto& sib = parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    sib.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent) return;
    auto& sib = parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    sib.insert(sib.begin(), this);
}

// Starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent)
        if (p == &ancestor) return true;
    return false;
}

} // namespace ps
