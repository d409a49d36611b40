/*
 * Checks when component callbacks, destruction, reloads and activation changes take effect.
 * Recorder components append "id.Callback" strings to one shared journal, which the fixture
 * empties before each test and the tests empty again between phases, so each comparison covers
 * just the latest phase. Some effects come at once, such as OnEnable or OnDisable after SetActive,
 * while destruction and reloads need a further Step. Order inside the journal therefore stands for
 * order in time.
 */
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ps;

namespace {

// Shared by all recorders, so entries from several objects interleave in the order they were
// called.
std::vector<std::string> journal;

class Recorder : public Component {
  public:
    explicit Recorder(std::string id) : id(std::move(id)) {}
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void LateUpdate() override { journal.push_back(id + ".LateUpdate"); }
    void FixedUpdate() override { journal.push_back(id + ".FixedUpdate"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
    std::string id;
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { journal.clear(); }
    Engine engine{1};
    // Refers to the scene owned by the engine, so it has to be declared after it: members are
    // initialised in declaration order.
    Scene& scene = engine.GetScene();
};

TEST_F(LifecycleTest, CallbacksRunInOrderOverAnObjectsLife) {
    SceneObject* o = scene.CreateObject("a");
    o->AddComponent<Recorder>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();

    engine.Step(0.02f); // exactly one fixed step
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();

    Destroy(o);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    // A step of zero length is enough to carry out the pending destruction, and no further
    // a.Update is expected from it.
    engine.Step(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenSwitchedOn) {
    SceneObject* parent = scene.CreateObject("p");
    // Switched off before the child exists, so the Recorder is added under an inactive ancestor
    // and even its Awake is held back.
    parent->SetActive(false);
    SceneObject* child = scene.CreateObject("c", &parent->GetTransform());
    child->AddComponent<Recorder>("c");
    engine.Step(1.0f / 60);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    engine.Step(1.0f / 60);
    // A frame of 1/60 s is shorter than the 0.02 s fixed step, so whether FixedUpdate follows
    // depends on the time gathered so far; Start comes first either way.
    EXPECT_EQ(journal.front(), "c.Start");

    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    journal.clear();
    engine.Step(1.0f / 60);
    EXPECT_TRUE(journal.empty()) << "no Update for an inactive object";
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButOthersRun) {
    SceneObject* o = scene.CreateObject("o");
    auto* a = o->AddComponent<Recorder>("a");
    o->AddComponent<Recorder>("b");
    // Uses up the one-time Start of both recorders, so the second step shows the repeating
    // callbacks alone.
    engine.Step(0.02f);
    a->SetEnabled(false);
    journal.clear();
    engine.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.FixedUpdate", "b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndRefsReadNull) {
    SceneObject* parent = scene.CreateObject("p");
    SceneObject* child = scene.CreateObject("c", &parent->GetTransform());
    auto* rec = child->AddComponent<Recorder>("c");
    Ref<SceneObject> childRef(child);
    Ref<Recorder> recRef(rec);
    engine.Step(1.0f / 60);

    Destroy(parent);
    EXPECT_TRUE(childRef) << "still there until the end of the frame";
    engine.Step(1.0f / 60);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    // The child went with its parent, although Destroy was called on the parent only.
    EXPECT_EQ(scene.Objects().size(), 0u);
    // A new object may reuse the slot; the old Ref must still read null.
    scene.CreateObject("n");
    EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    SceneObject* o = scene.CreateObject("o");
    Ref<SceneObject> ref(o);
    Destroy(o, 0.5f);
    // 29 frames make about 0.483 s, still short of 0.5 s. The two steps further down bring it to
    // about 0.517 s, so rounding around the exact 30th frame cannot change the result.
    for (int i = 0; i < 29; ++i)
        engine.Step(1.0f / 60);
    EXPECT_TRUE(ref);
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    SceneObject* o = scene.CreateObject("o");
    o->AddComponent<Recorder>("a");
    for (int i = 0; i < 60; ++i)
        engine.Step(1.0f / 60);
    long fixed = std::count(journal.begin(), journal.end(), "a.FixedUpdate");
    EXPECT_EQ(fixed, 50); // one second at 0.02 s

    journal.clear();
    // With the scale at zero, ten more frames add no game time, so no fixed step comes due.
    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i)
        engine.Step(1.0f / 60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 0);
}

// A manager kept across loads: later copies destroy themselves in Awake.
class KeptManager : public Component {
  public:
    static inline thread_local KeptManager* instance = nullptr;
    void Awake() override {
        // A second copy leaves before it touches instance, so the pointer stays on the first
        // manager while the copy waits to be destroyed.
        if (instance && instance != this) {
            Destroy(&GameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(&GameObject());
    }
    void OnDestroy() override {
        // The check matters when a duplicate dies: without it, its OnDestroy would clear the
        // pointer to the manager that was kept.
        if (instance == this) instance = nullptr;
    }
};

TEST_F(LifecycleTest, ReloadRebuildsTheSceneAndKeepsKeptObjects) {
    int builds = 0;
    // Runs on Load and again on the reload, so each run creates a fresh Board and a second
    // KeptManager beside the surviving one. It captures builds by reference, so that counter must
    // outlive every load.
    scene.SetBuilder([&](Scene& s) {
        ++builds;
        s.CreateObject("Board")->AddComponent<Recorder>("board");
        s.CreateObject("Monetization")->AddComponent<KeptManager>();
    });
    scene.Load();
    KeptManager* first = KeptManager::instance;
    Ref<SceneObject> board(scene.Find("Board"));
    engine.Step(1.0f / 60);

    scene.RequestReload();
    EXPECT_TRUE(board) << "the reload happens at the end of the frame";
    engine.Step(1.0f / 60);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(board);
    EXPECT_NE(scene.Find("Board"), nullptr);
    // The duplicate manager asked for its own destruction in Awake, during the reload at the end
    // of the previous frame; this extra step lets that take effect before the managers are
    // counted.
    engine.Step(1.0f / 60);
    EXPECT_EQ(KeptManager::instance, first);
    EXPECT_EQ(scene.FindObjectsOfType<KeptManager>().size(), 1u);
    first = nullptr;
}

TEST_F(LifecycleTest, InstantiateBuildsTemplateCopiesUnderAParent) {
    Prefab tileTemplate("Tile", [](Scene& s) {
        SceneObject* o = s.CreateObject("Tile");
        o->GetTransform().SetLocalEulerAngles({0, 0, 90});
        s.CreateObject("model", &o->GetTransform());
        return o;
    });
    SceneObject* board = scene.CreateObject("Board");
    board->GetTransform().SetPosition({10, 0, 0});
    // The position is in world space, not relative to the parent: with the board at x = 10, the
    // copy at world x = 1 sits at local x = -9.
    SceneObject* copy = Instantiate(tileTemplate, Vec3{1, 2, 3}, &board->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), &board->GetTransform());
    EXPECT_NEAR(glm::distance(copy->GetTransform().Position(), Vec3(1, 2, 3)), 0, 1e-5);
    EXPECT_NEAR(copy->GetTransform().EulerAngles().z, 90, 1e-3) << "the template's own rotation";
    EXPECT_NE(copy->GetTransform().Find("model"), nullptr);
}

} // namespace

namespace {

// Switches its own object off again as soon as it is enabled.
class SelfDisabler : public Component {
  public:
    // Calls SetActive(false) while the outer SetActive(true) is still being carried out, so
    // activation has to cope with its own state changing midway.
    void OnEnable() override { GameObject().SetActive(false); }
};

TEST_F(LifecycleTest, ActiveInHierarchyFollowsParentsReparentingAndCallbacks) {
    SceneObject* root = scene.CreateObject("root");
    SceneObject* mid = scene.CreateObject("mid", &root->GetTransform());
    SceneObject* leaf = scene.CreateObject("leaf", &mid->GetTransform());
    leaf->AddComponent<Recorder>("leaf");
    mid->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // Toggling the root must not wake the leaf, because mid keeps its own inactive flag whatever
    // its ancestors do.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "its parent is still off";

    // Moved out from under the inactive parent: on again, with OnEnable.
    journal.clear();
    leaf->GetTransform().SetParent(&root->GetTransform());
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    // No second Awake: the leaf already woke when its Recorder was added under active parents.
    EXPECT_EQ(journal, (std::vector<std::string>{"leaf.OnEnable"}));
    // And back under it: off, with OnDisable.
    journal.clear();
    leaf->GetTransform().SetParent(&mid->GetTransform());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"leaf.OnDisable"}));

    // A component that switches its object off while being enabled leaves the subtree off.
    SceneObject* box = scene.CreateObject("box");
    // Off before the component is added, so that OnEnable fires from the SetActive(true) below,
    // with the inner child already in place.
    box->SetActive(false);
    SceneObject* inner = scene.CreateObject("inner", &box->GetTransform());
    box->AddComponent<SelfDisabler>();
    box->SetActive(true);
    EXPECT_FALSE(box->ActiveInHierarchy());
    EXPECT_FALSE(inner->ActiveInHierarchy());
}

} // namespace
