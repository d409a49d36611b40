#pragma once
// Placement of a scene object: local position, rotation and scale under an optional parent,
// with ordered children. The world matrix is cached and recomputed only after a change.
#include "platform/core/MathTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ps {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *owner; }

    // Local placement.
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const;
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalEulerAngles(const Vec3& degrees);
    void SetLocalScale(const Vec3& s);

    // World placement.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& degrees);
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void LookAt(const Vec3& worldPoint, const Vec3& worldUp = math::Up());
    void Translate(const Vec3& delta);     // in world space
    void Rotate(const Vec3& eulerDegrees); // in local space

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;

    // Hierarchy.
    Transform* Parent() const { return parent; }
    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view childName) const; // a direct child by name
    int SiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& ancestor) const;

    // Bumped whenever the world matrix changes; colliders and renderers watch it.
    std::uint64_t Version() const { return version; }

  private:
    friend class Scene;
    void Invalidate();
    void DetachFromParent();

    SceneObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};
    mutable Mat4 world{1.0f};
    mutable bool worldDirty = true;
    std::uint64_t version = 0;
};

} // namespace ps
