// Lookups by type answer from a per-class memo of whether the class is a T; the memo must give
// the same answers as a cast would, for bases, interfaces and unrelated classes alike.
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"

#include <gtest/gtest.h>

using namespace ps;

namespace {

class Clickable {
  public:
    virtual ~Clickable() = default;
    virtual int Id() const = 0;
};
class Widget : public Component {};
class LabelWidget : public Widget, public Clickable {
  public:
    int Id() const override { return 1; }
};
class Plain : public Component {};
class ButtonWidget : public Widget, public Clickable {
  public:
    int Id() const override { return 2; }
};

TEST(ComponentLookupTest, BasesInterfacesAndMissesAnswerAsACastWould) {
    Engine engine;
    Scene& scene = engine.GetScene();
    SceneObject* a = scene.CreateObject("a");
    Plain* plain = a->AddComponent<Plain>();
    LabelWidget* label = a->AddComponent<LabelWidget>();
    SceneObject* b = scene.CreateObject("b");
    b->AddComponent<Plain>();
    ButtonWidget* button = b->AddComponent<ButtonWidget>();

    // Asked twice each: the second answer comes from the memo.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(a->GetComponent<Plain>(), plain);
        EXPECT_EQ(a->GetComponent<LabelWidget>(), label);
        EXPECT_EQ(a->GetComponent<Widget>(), label) << "a base finds the derived class";
        ASSERT_NE(a->GetComponent<Clickable>(), nullptr) << "an interface beside Component";
        EXPECT_EQ(a->GetComponent<Clickable>()->Id(), 1);
        EXPECT_EQ(b->GetComponent<Clickable>()->Id(), 2) << "a class not yet asked about is cast";
        EXPECT_EQ(b->GetComponent<LabelWidget>(), nullptr);
        EXPECT_EQ(b->GetComponent<Widget>(), button);
        EXPECT_EQ(scene.FindObjectsOfType<Widget>().size(), 2u);
        EXPECT_EQ(scene.FindObjectsOfType<Plain>().size(), 2u);
    }

    // A component on its way out is no longer found.
    Destroy(label);
    EXPECT_EQ(a->GetComponent<Widget>(), nullptr);
    EXPECT_EQ(a->GetComponent<Clickable>(), nullptr);
}

} // namespace
