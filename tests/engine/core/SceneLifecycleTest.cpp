/*
 * Checks the order and timing of component callbacks, and what object creation, copying, lookup,
 * parenting and destruction leave behind. Probe components append a line to one shared journal
 * from each callback, and the tests compare that journal with the exact sequence they expect. A
 * test usually builds its objects, clears the journal to drop the entries made while building,
 * then drives the scene with Tick. Later tests leave the journal aside and read references,
 * lookups and transforms directly. Many of them ask the same question before and after a change,
 * so an answer kept from before would be noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Shared by all probes and outliving a single test, so the fixture empties it in SetUp. Entries
// use the label a probe has at the moment of the call, which is why an early Awake reads
// "probe.Awake".
std::vector<std::string> journal;

class Probe : public ComponentOf<Probe> {
  public:
    std::string label = "probe";
    // Start overwrites this with value, so -1 means Start has not run, while 0 would mean it ran
    // before a builder set anything.
    int valueSeenAtStart = -1;
    int value = 0;

  protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override {
        valueSeenAtStart = value;
        journal.push_back(label + ".Start");
    }
    void Update() override { journal.push_back(label + ".Update"); }
    void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// Sets itself up in Start but takes no frame calls.
class QuietProbe : public ComponentOf<QuietProbe, Probe> {
  protected:
    // The journalling Update, FixedUpdate and LateUpdate are still inherited from Probe, so a
    // frame call made despite this answer would show up in the journal.
    bool WantsFrameCalls() const override { return false; }
};

// Holds two references that a copy of the object tree has to redirect to its own parts, and one to
// an object outside the tree that has to stay as it is.
class Linker : public ComponentOf<Linker> {
  public:
    Ref<GameObject> child;
    Ref<Probe> probe;
    Ref<GameObject> outside;
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override { journal.clear(); }
    Scene scene;
};

// AddComponent runs Awake and OnEnable before the label is set, so those two entries carry the
// default label. Start has not run yet on return; it waits for the next Tick.
Probe* MakeProbe(Scene&, const std::string& label, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(label, parent);
    Probe* probe = object->AddComponent<Probe>();
    probe->label = label;
    return probe;
}

}  // namespace

TEST_F(SceneTest, FrameOrderAndStartAfterBuilderSetsFields) {
    GameObject* object = GameObject::Create("a");
    journal.clear();
    Probe* probe = object->AddComponent<Probe>();  // Awake/OnEnable run for "probe" at once
    probe->label = "a";
    probe->value = 42;  // set between instantiation and start
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    journal.clear();

    // With a 0.02 s fixed step this frame holds exactly one FixedUpdate and leaves nothing over,
    // which the 0.05 s frame below builds on. Start comes before that first fixed step.
    scene.Tick(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    EXPECT_EQ(probe->valueSeenAtStart, 42);

    journal.clear();
    scene.Tick(0.05f);  // two fixed steps are due (0.04 s), leaving 0.01 s in the accumulator
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneTest, InstantiateRunsAwakeAndEnableOnlyWhenActive) {
    Probe* probe = MakeProbe(scene, "tpl");
    probe->gameObject()->SetActive(false);
    journal.clear();
    // The object woke up when it was built, so switching it on again gives OnEnable without a
    // second Awake.
    probe->gameObject()->SetActive(true);
    probe->gameObject()->SetActive(false);
    probe->gameObject()->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"tpl.OnEnable", "tpl.OnDisable", "tpl.OnEnable"}));

    GameObject* inactive = GameObject::Create("off");
    inactive->SetActive(false);
    journal.clear();
    // On an inactive object Awake is put off, which leaves time to set the label first. Had it run
    // here or during the Tick, the clear below would have dropped it and the final list would lack
    // "off.Awake".
    auto* late = inactive->AddComponent<Probe>();
    late->label = "off";
    scene.Tick(0.016f);
    journal.clear();
    inactive->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"off.Awake", "off.OnEnable"}));
}

TEST_F(SceneTest, DestroyHappensAtTheEndOfTheFrameAndRefsEmpty) {
    Probe* parent = MakeProbe(scene, "parent");
    Probe* child = MakeProbe(scene, "child", parent->transform());
    Ref<Probe> parentRef(parent);
    Ref<GameObject> childRef(child->gameObject());
    // Gets both probes started, so a later frame would normally log their updates. Their absence
    // from the list below then shows that marked objects are skipped.
    scene.Tick(0.016f);

    journal.clear();
    Destroy(parent->gameObject());
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    scene.Tick(0.016f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Marked objects sit out the rest of their last frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                                                 "child.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, DelayedDestroyWaitsForItsTime) {
    Probe* probe = MakeProbe(scene, "timed");
    Ref<Probe> ref(probe);
    // Five frames of 0.016 s make 0.08 s, still short of the 0.1 s delay; three more bring the
    // total to 0.128 s, past it.
    Destroy(probe->gameObject(), 0.1f);
    for (int i = 0; i < 5; ++i)
        scene.Tick(0.016f);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 3; ++i)
        scene.Tick(0.016f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, DisabledComponentGetsNoFrameCallsAndStartsWhenEnabled) {
    Probe* probe = MakeProbe(scene, "p");
    // Disabled before its first frame, so Start is still owed. Enabling logs OnEnable at once, and
    // the Tick after it adds Start as the second entry.
    probe->SetEnabled(false);
    journal.clear();
    scene.Tick(0.02f);
    EXPECT_TRUE(journal.empty());
    probe->SetEnabled(true);
    scene.Tick(0.02f);
    EXPECT_EQ(journal.front(), "p.OnEnable");
    EXPECT_EQ(journal[1], "p.Start");
}

// A pooled copy: made active, switched off at once, waiting many frames, then taken out.
TEST_F(SceneTest, ObjectSwitchedOffBeforeItStartedStartsOnceWhenSwitchedOn) {
    Probe* probe = MakeProbe(scene, "p");
    probe->gameObject()->SetActive(false);
    journal.clear();
    for (int i = 0; i < 3; ++i)
        scene.Tick(0.02f);
    EXPECT_TRUE(journal.empty());
    probe->gameObject()->SetActive(true);
    scene.Tick(0.02f);
    // A second off and on after Start has run: it brings OnDisable and OnEnable again, but must
    // not queue another Start. The count below covers both rounds.
    probe->gameObject()->SetActive(false);
    probe->gameObject()->SetActive(true);
    scene.Tick(0.02f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Start"), 1);
    EXPECT_EQ(journal[1], "p.Start");
}

TEST_F(SceneTest, ComponentWithoutFrameCallsStillStartsOnce) {
    GameObject* object = GameObject::Create("q");
    // The label is set after Awake and OnEnable but before the first Tick, so Start logs
    // "q.Start". The second Tick would expose a repeated Start.
    object->AddComponent<QuietProbe>()->label = "q";
    journal.clear();
    scene.Tick(0.02f);
    scene.Tick(0.02f);
    EXPECT_EQ(journal, std::vector<std::string>{"q.Start"});
}

TEST_F(SceneTest, CloneRemapsReferencesInsideTheCopy) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    Probe* probe = child->AddComponent<Probe>();
    probe->value = 7;
    Linker* linker = root->AddComponent<Linker>();
    linker->child = child;
    linker->probe = probe;
    linker->outside = outside;

    // The pose given here applies to the root of the copy; the child comes along with its
    // components and field values.
    GameObject* copy = Instantiate(root, Vector3(5, 0, 1), math::Euler(0, 90, 0));
    auto* copiedLinker = copy->GetComponent<Linker>();
    ASSERT_NE(copiedLinker, nullptr);
    EXPECT_NE(copiedLinker->child.Get(), child);
    // The copied link must lead to the copy's own child, the single one under its root. Comparing
    // with the original alone would also accept some unrelated object.
    EXPECT_EQ(copiedLinker->child.Get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(copiedLinker->probe.Get(), copy->transform()->GetChild(0)->gameObject()->GetComponent<Probe>());
    EXPECT_EQ(copiedLinker->probe->value, 7);
    EXPECT_EQ(copiedLinker->outside.Get(), outside);
    EXPECT_EQ(linker->child.Get(), child);  // the original is untouched
    EXPECT_NEAR(copy->transform()->position().x, 5, 1e-5);
    EXPECT_NEAR(copy->transform()->eulerAngles().y, 90, 1e-3);
}

TEST_F(SceneTest, FindsActiveObjectsOnly) {
    GameObject* a = GameObject::Create("a");
    a->tag = "Enemy";
    a->AddComponent<Probe>();
    GameObject* b = GameObject::Create("b");
    b->tag = "Enemy";
    // Same tag as the first object but switched off, so the tag search has to return a list
    // holding just the first.
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), std::vector<GameObject*>{a});
    EXPECT_EQ(FindObjectOfType<Probe>(), a->GetComponent<Probe>());
    a->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    // Passing true lets inactive objects count, so the probe on the switched-off object is found
    // again.
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
}

// The lookup by type is kept between calls; every way components come, go or move in the
// scene's order must show in the next answer, in the order a fresh walk would give.
TEST_F(SceneTest, FindByTypeFollowsComponentsComingAndGoing) {
    // Reads the answer in the order the lookup gives it. Calling this before a change as well as
    // after it fills the kept lookup, so a missed update would return the old list.
    auto labels = [] {
        std::vector<std::string> seen;
        for (Probe* probe : FindObjectsOfType<Probe>())
            seen.push_back(probe->label);
        return seen;
    };
    GameObject* plain = GameObject::Create("plain");
    Probe* a = MakeProbe(scene, "a");
    Probe* b = MakeProbe(scene, "b");
    EXPECT_EQ(labels(), (std::vector<std::string>{"a", "b"}));

    GameObject* c = GameObject::Create("c");
    c->AddComponent<QuietProbe>()->label = "c";  // a subtype counts as the type
    EXPECT_EQ(labels(), (std::vector<std::string>{"a", "b", "c"}));

    Probe* copy = Instantiate(b->gameObject())->GetComponent<Probe>();
    // The copy takes over the label "b", so it needs a name of its own to be told apart in the
    // list.
    copy->label = "b2";
    EXPECT_EQ(labels(), (std::vector<std::string>{"a", "b", "c", "b2"}));

    b->gameObject()->SetActive(false);
    EXPECT_EQ(labels(), (std::vector<std::string>{"a", "c", "b2"}));
    b->gameObject()->SetActive(true);

    // The object that held this component stays in the scene and keeps its place in the order,
    // which matters for the removals below.
    Destroy(a);  // the component alone, gone from the answer at once, removed at the frame's end
    EXPECT_EQ(labels(), (std::vector<std::string>{"b", "c", "b2"}));
    scene.Tick(0.02f);
    Destroy(b->gameObject());
    scene.Tick(0.02f);
    // The last object took the destroyed one's place in the scene's order.
    EXPECT_EQ(labels(), (std::vector<std::string>{"b2", "c"}));
    // An object without one goes, and the one moved into its place has one.
    Destroy(plain);
    // The order before this frame is plain, a, b2, c. Removing the first moves the last into its
    // place, giving c, a, b2; the middle object no longer has a probe, so the answer is c, b2.
    scene.Tick(0.02f);
    EXPECT_EQ(labels(), (std::vector<std::string>{"c", "b2"}));
    EXPECT_EQ(FindObjectOfType<Probe>()->label, "c");
}

TEST_F(SceneTest, WorldTransformThroughParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    GameObject* child = GameObject::Create("child", parent->transform());
    // The parent's 90 degree turn about y sends local +z to world +x, so (0, 0, 2) lands at 10 + 2
    // = 12 on x and 0 on z.
    child->transform()->SetLocalPosition({0, 0, 2});
    EXPECT_NEAR(child->transform()->position().x, 12, 1e-4);
    EXPECT_NEAR(child->transform()->position().z, 0, 1e-4);
    // Detaching this way keeps the world pose: the child takes over the parent's offset and its 90
    // degree turn as its own values.
    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().x, 12, 1e-4);
    EXPECT_NEAR(child->transform()->eulerAngles().y, 90, 1e-3);
}

// World poses are kept between questions; each kind of change, at any height above, must
// show in the next answer below it, read after the pose was already asked for once.
TEST_F(SceneTest, KeptWorldPoseFollowsEveryChangeAbove) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root->transform());
    GameObject* leaf = GameObject::Create("leaf", middle->transform());
    leaf->transform()->SetLocalPosition({1, 0, 0});
    Transform* t = leaf->transform();
    auto near = [](const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-4f; };
    // Asking now makes the leaf keep a pose, so the changes to objects above it have something to
    // invalidate.
    EXPECT_TRUE(near(t->position(), {1, 0, 0}));

    root->transform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(near(t->position(), {11, 0, 0}));
    middle->transform()->SetLocalEulerAngles({0, 90, 0});  // +x turns to -z
    EXPECT_TRUE(near(t->position(), {10, 0, -1}));
    EXPECT_NEAR(t->eulerAngles().y, 90, 1e-3);
    // Scaling the root doubles the leaf's offset from it, from (0, 0, -1) to (0, 0, -2); the
    // root's own position stays at x = 10.
    root->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(near(t->position(), {10, 0, -2}));
    EXPECT_TRUE(near(t->lossyScale(), {2, 2, 2}));

    GameObject* other = GameObject::Create("other");
    other->transform()->SetPosition({0, 5, 0});
    // With false the local values are kept instead of the world pose. The root's offset and scale
    // drop out and the 90 degree turn stays, so the leaf is at (0, 5, 0) + (0, 0, -1).
    middle->transform()->SetParent(other->transform(), false);
    EXPECT_TRUE(near(t->position(), {0, 5, -1}));
    other->transform()->Translate({1, 0, 0});
    EXPECT_TRUE(near(t->position(), {1, 5, -1}));
    // The leaf inherits the turn too, so its local +x points to world -z: one unit further from
    // (1, 5, -1) is (1, 5, -2).
    EXPECT_TRUE(near(t->TransformPoint({1, 0, 0}), {1, 5, -2}));

    // Copied without a pose, the object gets no parent but keeps its local values. Its child
    // therefore sits at (0, 0, -1), free of the (1, 5, 0) offset above the original.
    GameObject* copy = Instantiate(middle);
    EXPECT_TRUE(near(copy->transform()->GetChild(0)->position(), {0, 0, -1}));
}

TEST_F(SceneTest, KeepAliveSurvivesAReset) {
    GameObject* kept = GameObject::Create("kept");
    kept->MarkKeepAlive();
    Ref<GameObject> gone(GameObject::Create("gone"));
    scene.DestroyAllExceptKeepAlive();
    // Lets the frame end, after which the reference to the unmarked object must be empty.
    scene.Tick(0.016f);
    EXPECT_FALSE(gone);
    EXPECT_EQ(GameObject::Find("kept"), kept);
}
