#include "app/SceneBuilder.h"
#include "platform/content/ContentDocument.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "screens/VibrationManager.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

int CountNamed(const Scene& scene, std::string_view name) {
    int count = 0;
    for (const auto& object : scene.Objects())
        count += object->name == name && !object->IsDestroying() ? 1 : 0;
    return count;
}

TEST(SceneBuilder, BuildsTheGameAndItsManagersOnceForEachLoad) {
    ContentDocument content;
    SceneBuilder builder(content);
    Engine engine(1);
    Scene& scene = engine.GetScene();
    scene.SetBuilder([&](Scene& s) { builder.Build(s); });
    scene.Load();
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        EXPECT_EQ(CountNamed(scene, "Game"), 1);
        EXPECT_EQ(CountNamed(scene, "Managers"), 1);
        ASSERT_NE(scene.Find("Managers"), nullptr);
        EXPECT_NE(scene.Find("Managers")->GetComponent<VibrationManager>(), nullptr);
        scene.RequestReload();
        engine.Step(1.0f / 60);
    }
    EXPECT_EQ(scene.LoadCount(), 3);
}

} // namespace
} // namespace ps
