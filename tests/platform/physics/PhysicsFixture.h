#pragma once
// A fresh engine per test with helpers to place colliders and run frames of 1/60 s.
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace ps::test {

class PhysicsFixture : public ::testing::Test {
  protected:
    Engine engine;

    Scene& GetScene() { return engine.GetScene(); }
    PhysicsWorld& World() { return engine.GetSystem<PhysicsWorld>(); }

    SceneObject* Box(std::string name, const Vec3& position, int layer = 0, const Vec3& size = {1, 1, 1}) {
        SceneObject* o = GetScene().CreateObject(std::move(name));
        o->SetLayer(layer);
        o->GetTransform().SetPosition(position);
        o->AddComponent<BoxCollider>(size);
        return o;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(1.0f / 60);
    }
};

// The name of what a ray met: "" for nothing, "ground" for the ground plane.
inline std::string NameOf(bool didHit, const RaycastHit& hit) {
    if (!didHit) return "";
    return hit.object ? hit.object->name : "ground";
}

} // namespace ps::test
