// The per-frame passes visit only the components whose class overrides the callback, and must
// keep every ordering rule of the lifecycle while doing so.
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace ps;

namespace {

// Runs small scenes through single engine frames and compares the exact sequence of callbacks with
// an expected list. The test components derive from Noted, which appends "id.Callback" to this one
// shared journal. The fixture's Frame empties the journal, steps the engine once and returns a
// copy. Where a whole journal is compared, a callback too many fails the test just as a missing or
// misplaced one does.
std::vector<std::string> journal;

// Writes down the lifecycle callbacks but overrides none of the per-frame ones, so which passes
// visit a component is decided by the derived class alone.
class Noted : public Component {
  public:
    explicit Noted(std::string id) : id(std::move(id)) {}
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* what) const { journal.push_back(id + "." + what); }
    std::string id;
};

class AllPasses : public Noted {
  public:
    using Noted::Noted;
    // Optional hook for changing the scene from inside the Update pass, while the engine is still
    // walking its components.
    std::function<void()> onUpdate;
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // The note comes first, so whatever the hook sets off at once, such as another component's
        // OnDisable, stands after this Update in the journal.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
};

// Belongs to one pass only: a note from it under FixedUpdate or Update would mean a pass visits
// components that do not override its callback.
class LateOnly : public Noted {
  public:
    using Noted::Noted;
    void LateUpdate() override { Note("LateUpdate"); }
};

class UpdatingBase : public Noted {
  public:
    using Noted::Noted;
    void Update() override { Note("Update"); }
};
// Overrides nothing itself: its base's Update must still run.
class Inherited : public UpdatingBase {
  public:
    using UpdatingBase::UpdatingBase;
};

// The override is private, yet a virtual call through the base class still reaches it, since
// access is checked against the type used for the call. Finding overriders must therefore not
// depend on the member being accessible.
class PrivateUpdate : public Noted {
  public:
    using Noted::Noted;

  private:
    void Update() override { Note("Update"); }
};

// Overrides no per-frame callback, so Start is the one note expected from it in an ordinary frame.
class Quiet : public Noted {
  public:
    using Noted::Noted;
};

class PassOrderTest : public ::testing::Test {
  protected:
    // The journal outlives each fixture object, so notes left by an earlier test have to be
    // dropped here.
    void SetUp() override { journal.clear(); }
    // One frame of exactly one fixed step; the journal of that frame.
    std::vector<std::string> Frame() {
        // Also drops what was noted between frames, for example while a test was setting up its
        // scene.
        journal.clear();
        engine.Step(0.02f);
        return journal;
    }
    // Must stay declared before scene, which is bound to this engine's scene when the fixture is
    // built.
    Engine engine{1};
    Scene& scene = engine.GetScene();
};

using Journal = std::vector<std::string>;

TEST_F(PassOrderTest, EachPassVisitsItsOverridersInCreationOrder) {
    SceneObject* first = scene.CreateObject("first");
    SceneObject* second = scene.CreateObject("second");
    // Component creation order, not object order, decides.
    second->AddComponent<AllPasses>("a");
    first->AddComponent<LateOnly>("b");
    first->AddComponent<Inherited>("c");
    second->AddComponent<PrivateUpdate>("d");
    first->AddComponent<Quiet>("q");
    second->AddComponent<AllPasses>("e");

    // Every Start comes before the first FixedUpdate, including that of q, which no pass visits
    // afterwards. Each pass then runs through all its components before the next pass begins: a
    // and e in FixedUpdate, a, c, d and e in Update.
    EXPECT_EQ(Frame(), (Journal{"a.Start", "b.Start", "c.Start", "d.Start", "q.Start", "e.Start",
                                "a.FixedUpdate", "e.FixedUpdate", "a.Update", "c.Update", "d.Update",
                                "e.Update", "a.LateUpdate", "b.LateUpdate", "e.LateUpdate"}));
    // The same frame without the Starts, which happen once per component.
    EXPECT_EQ(Frame(), (Journal{"a.FixedUpdate", "e.FixedUpdate", "a.Update", "c.Update", "d.Update",
                                "e.Update", "a.LateUpdate", "b.LateUpdate", "e.LateUpdate"}));
}

TEST_F(PassOrderTest, ChangesMadeDuringAPassReachTheComponentsAfterIt) {
    auto* driver = scene.CreateObject("driver")->AddComponent<AllPasses>("drv");
    auto* disabled = scene.CreateObject("b")->AddComponent<AllPasses>("dis");
    SceneObject* doomed = scene.CreateObject("c");
    doomed->AddComponent<AllPasses>("doomed");
    SceneObject* switchedOff = scene.CreateObject("d");
    switchedOff->AddComponent<AllPasses>("off");
    auto* self = scene.CreateObject("e")->AddComponent<AllPasses>("self");
    scene.CreateObject("f")->AddComponent<AllPasses>("f");
    // Gets the Starts out of the way, so the next journal shows only the effects of the hooks.
    Frame();

    // The component destroys itself while its own hook is running. The destroy takes effect at the
    // end of the frame, so the hook and its captures still exist when it returns.
    self->onUpdate = [self] { Destroy(self); };
    // Captures the locals by reference, which holds because it runs only inside the Frame call
    // below and is cleared before the next one.
    driver->onUpdate = [&] {
        disabled->SetEnabled(false);
        Destroy(doomed);
        switchedOff->SetActive(false);
        scene.CreateObject("new")->AddComponent<AllPasses>("new");
    };
    // Disabling acts at once: dis and off get OnDisable in the middle of the pass and no Update.
    // doomed is skipped from the same moment, but its OnDisable waits for the end of the frame.
    // self has had its Update and loses only LateUpdate. It also finishes ahead of doomed,
    // although doomed was destroyed first: here the single component goes before the whole object.
    EXPECT_EQ(Frame(), (Journal{"drv.FixedUpdate", "dis.FixedUpdate", "doomed.FixedUpdate", "off.FixedUpdate",
                                "self.FixedUpdate", "f.FixedUpdate", "drv.Update", "dis.OnDisable",
                                "off.OnDisable", "self.Update", "f.Update", "drv.LateUpdate", "f.LateUpdate",
                                "self.OnDisable", "self.OnDestroy", "doomed.OnDisable", "doomed.OnDestroy"}))
        << "the new component waits for its Start; the destroyed go at the end of the frame";

    // Switched back on, they take their old places, ahead of the one made since.
    driver->onUpdate = nullptr;
    disabled->SetEnabled(true);
    switchedOff->SetActive(true);
    // Neither dis nor off gets a second Start, and they stand second and third as before. The
    // component made in the last frame has its Start now and joins all three passes at the end.
    EXPECT_EQ(Frame(), (Journal{"new.Start", "drv.FixedUpdate", "dis.FixedUpdate", "off.FixedUpdate",
                                "f.FixedUpdate", "new.FixedUpdate", "drv.Update", "dis.Update", "off.Update",
                                "f.Update", "new.Update", "drv.LateUpdate", "dis.LateUpdate",
                                "off.LateUpdate", "f.LateUpdate", "new.LateUpdate"}));
}

TEST_F(PassOrderTest, DestroyedComponentsLeaveEveryPassAndAreFinishedOnce) {
    SceneObject* o = scene.CreateObject("o");
    auto* a = o->AddComponent<AllPasses>("a");
    SceneObject* keep = scene.CreateObject("keep");
    keep->AddComponent<AllPasses>("k");
    Frame();

    // The component on its own and then its object, in one frame: one OnDestroy.
    a->onUpdate = [&] {
        Destroy(a);
        Destroy(o);
        // Added to an object already on its way out: it goes with it.
        o->AddComponent<AllPasses>("late");
    };
    // Counted rather than compared whole, which pins the number of OnDestroy calls and leaves
    // their order within the frame open.
    const Journal frame = Frame();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "a.OnDestroy"), 1);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "late.OnDestroy"), 1);
    EXPECT_EQ(Frame(), (Journal{"k.FixedUpdate", "k.Update", "k.LateUpdate"}));

    // The survivors keep their order around later destroys and additions.
    auto* b = keep->AddComponent<LateOnly>("b");
    keep->AddComponent<AllPasses>("c");
    Frame();
    // Destroyed between frames this time; the frame after it completes the removal.
    Destroy(b);
    Frame();
    keep->AddComponent<LateOnly>("d");
    // With b gone from between them, k and c keep their order, and d goes to the end instead of
    // filling the gap b left.
    EXPECT_EQ(Frame(), (Journal{"d.Start", "k.FixedUpdate", "c.FixedUpdate", "k.Update", "c.Update",
                                "k.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
}

} // namespace
