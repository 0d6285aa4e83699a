/*
 * Checks the order in which the engine calls component hooks, and that lookups, idle flags, change
 * stamps and world transforms stay right while objects are created, moved and destroyed. In the
 * hook tests a Recorder appends to a journal, engine.Tick runs a frame, and the journal is
 * compared as a whole, so a missing, extra or misplaced call fails alike. Objects come from the
 * static GameObject::Create, which is given no engine, so a test has its engine built first.
 * Destroyed objects go at the end of a frame: references to them must not be used after the next
 * Tick, and tests that ask later hold a WeakRef.
 */
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

using engine::core::Component;
using engine::core::Engine;
using engine::core::GameObject;
using engine::core::WeakRef;

namespace {

// Writes "<tag>.<Hook>" for every hook into a shared journal.
class Recorder : public Component {
public:
    // Keeps the journal by reference, so the journal has to outlive the component, including the
    // hooks that run during teardown.
    Recorder(std::vector<std::string>& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    std::function<void()> onUpdate;
    // Stays at -1 until the first FixedUpdate, so a step that never ran cannot pass for one with a
    // delta of zero.
    float fixedDelta = -1.0f;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        fixedDelta = engine::core::Time::DeltaTime();
        Note("FixedUpdate");
    }
    void Update() override {
        // Noted before the callback runs, so whatever the callback causes appears after this
        // entry.
        Note("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { _journal.push_back(_tag + "." + hook); }
    std::vector<std::string>& _journal;
    std::string _tag;
};

using Journal = std::vector<std::string>;

// Frames of Tick(0.0) pass no time, so they run Update and LateUpdate but no fixed step.

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal; // outlives the engine, whose teardown still writes to it
    Engine engine;
};

} // namespace

TEST_F(LifecycleTest, FirstFrameCallsHooksInOrder) {
    GameObject& object = GameObject::Create("pig");
    object.AddComponent<Recorder>(journal, "a");
    // The object is active, so Awake and OnEnable run inside AddComponent; Start waits for the
    // first frame.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    journal.clear();

    // 0.02 seconds is exactly one fixed step, so FixedUpdate appears once, after Start and before
    // Update.
    engine.Tick(0.02);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();

    engine.Tick(0.02);
    EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedUpdateRunsWithTheFixedStepAsDeltaTime) {
    auto& recorder = GameObject::Create("pig").AddComponent<Recorder>(journal, "a");
    // The frame is longer than a step: 0.05 holds two steps of 0.02 and leaves 0.01 over. Inside
    // the hook DeltaTime has to read the step, not the frame.
    engine.Tick(0.05);
    EXPECT_FLOAT_EQ(recorder.fixedDelta, 0.02f);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& object = GameObject::Create("bush");
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    GameObject::Create("other").AddComponent<Recorder>(journal, "b");
    // Asked after the object is gone, when the plain references object and recorder may no longer
    // be touched.
    WeakRef<GameObject> weak(&object);
    engine.Tick(0.0);
    journal.clear();

    // Destroyed from its own Update: the rest of the frame skips it, then it goes.
    recorder.onUpdate = [&] { GameObject::Destroy(&object); };
    engine.Tick(0.0);
    // a gets no LateUpdate, since it was destroyed during the Update pass of the same frame, while
    // b goes through the frame undisturbed.
    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(weak);
    journal.clear();
    engine.Tick(0.0);
    EXPECT_EQ(journal, (Journal{"b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenParentFirst) {
    GameObject& parent = GameObject::Create("level");
    parent.AddComponent<Recorder>(journal, "p");
    GameObject& child = GameObject::Create("stone", &parent);
    child.AddComponent<Recorder>(journal, "c");
    WeakRef<GameObject> weakChild(&child);
    // Drops the Awake and OnEnable entries. No frame has run yet, so Start has not been called,
    // and destroying the objects now means it never is.
    journal.clear();
    GameObject::Destroy(&parent);
    engine.Tick(0.0);
    // The whole tree is disabled before the first OnDestroy, and within each of the two rounds the
    // parent comes before its child.
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(weakChild);
}

TEST_F(LifecycleTest, DeactivatingAParentStopsChildUpdatesAndReactivationDoesNotAwakeAgain) {
    GameObject& parent = GameObject::Create("level");
    GameObject& child = GameObject::Create("dog", &parent);
    child.AddComponent<Recorder>(journal, "c");
    engine.Tick(0.0);
    journal.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched; only the combined state with its parent changes. That is
    // how it comes back when the parent does.
    EXPECT_TRUE(child.ActiveSelf());
    engine.Tick(0.0);
    EXPECT_EQ(journal, (Journal{"c.OnDisable"}));
    journal.clear();

    parent.SetActive(true);
    engine.Tick(0.0);
    // Neither Awake nor Start is repeated: both run once in a component's life, while OnEnable
    // follows each switch to active.
    EXPECT_EQ(journal, (Journal{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedUnderAnInactiveParentAwakesWhenActivated) {
    GameObject& parent = GameObject::Create("hidden");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("key", &parent);
    child.AddComponent<Recorder>(journal, "k");
    engine.Tick(0.0);
    // Neither adding the component nor running a frame wakes it while a parent above is inactive.
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    // Checked before the next Tick, so both hooks must have run inside SetActive itself.
    EXPECT_EQ(journal, (Journal{"k.Awake", "k.OnEnable"}));
    engine.Tick(0.0);
    EXPECT_EQ(journal, (Journal{"k.Awake", "k.OnEnable", "k.Start", "k.Update", "k.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    GameObject& object = GameObject::Create("timer");
    // Switched off first so that the component can be disabled before it awakes; on an active
    // object AddComponent would already have run Awake and OnEnable.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(journal, "t");
    recorder.SetEnabled(false);
    object.SetActive(true);
    engine.Tick(0.0);
    // Awake depends on the object being active, OnEnable and Start also on the component being
    // enabled.
    EXPECT_EQ(journal, (Journal{"t.Awake"}));

    recorder.SetEnabled(true);
    engine.Tick(0.0);
    EXPECT_EQ(journal, (Journal{"t.Awake", "t.OnEnable", "t.Start", "t.Update", "t.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject& spawner = GameObject::Create("spawner");
    auto& recorder = spawner.AddComponent<Recorder>(journal, "s");
    engine.Tick(0.0);
    recorder.onUpdate = [&] {
        recorder.onUpdate = nullptr;
        GameObject::Create("bomb").AddComponent<Recorder>(journal, "b");
    };
    journal.clear();
    engine.Tick(0.0);
    // The bomb awakes in the middle of the spawner's Update but joins neither that Update pass nor
    // the LateUpdate pass of the frame.
    EXPECT_EQ(journal, (Journal{"s.Update", "b.Awake", "b.OnEnable", "s.LateUpdate"}));
    journal.clear();
    engine.Tick(0.0);
    // The newcomer's Start comes before the first Update of the frame, even that of the older
    // component.
    EXPECT_EQ(journal, (Journal{"b.Start", "s.Update", "b.Update", "s.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, IdleComponentsMissTheirHooksAndWakeInTheirOwnTurn) {
    auto& a = GameObject::Create("a").AddComponent<Recorder>(journal, "a");
    auto& b = GameObject::Create("b").AddComponent<Recorder>(journal, "b");
    auto& c = GameObject::Create("c").AddComponent<Recorder>(journal, "c");
    engine.Tick(0.0);
    b.SetIdle(true);
    c.SetIdle(true);
    journal.clear();
    // Long enough for one fixed step, so the journal shows that b and c miss all three frame
    // hooks.
    engine.Tick(0.02);
    EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    // Woken by one earlier in the pass, c is still reached in it; a, woken by c, waits for the next.
    a.onUpdate = [&] { c.SetIdle(false); };
    c.onUpdate = [&] {
        a.SetIdle(true);
        // a has had its turn in this pass, so going idle and waking again must not give it a
        // second one.
        a.SetIdle(false);
        // b's place lies before c's and has been passed, so its Update waits for the next frame,
        // while its LateUpdate still comes in this one.
        b.SetIdle(false);
        a.onUpdate = nullptr;
        c.onUpdate = nullptr;
    };
    journal.clear();
    engine.Tick(0.0);
    EXPECT_EQ(journal, (Journal{"a.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));

    // Idle stays through switching off and on, and through others leaving the lists.
    b.SetIdle(true);
    // Switching a component off and on must not clear the idle flag as a side effect; b stays
    // silent in the frames that follow.
    b.SetEnabled(false);
    b.SetEnabled(true);
    // a stands before b and c, so its going shifts both, and the idle flag has to move along with
    // b.
    GameObject::Destroy(&a.GetGameObject());
    engine.Tick(0.0);
    journal.clear();
    engine.Tick(0.0);
    EXPECT_EQ(journal, (Journal{"c.Update", "c.LateUpdate"}));
    b.SetIdle(false);
    journal.clear();
    engine.Tick(0.0);
    // Once awake, b is back in its place before c, not at the end as if it had been added anew.
    EXPECT_EQ(journal, (Journal{"b.Update", "c.Update", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, IdleRunsLongerThanAWordKeepEveryPlace) {
    std::vector<Recorder*> all;
    for (int i = 0; i < 21; ++i) {
        all.push_back(&GameObject::Create("r").AddComponent<Recorder>(journal, std::to_string(i)));
    }
    engine.Tick(0.0);
    // Leaves 0 and 20 awake around nineteen idle ones, so a pass that skips the run still has to
    // land on 20.
    for (int i = 1; i < 20; ++i) {
        all[i]->SetIdle(true);
    }
    const auto updated = [&] {
        std::vector<std::string> tags;
        for (const std::string& entry : journal) {
            // The dot matters: it keeps out "9.FixedUpdate" and "9.LateUpdate", which end in the
            // same word.
            if (entry.ends_with(".Update")) {
                tags.push_back(entry.substr(0, entry.find('.')));
            }
        }
        return tags;
    };
    // Woken inside the run and near its end by the first; the one near the end wakes its neighbour.
    all[0]->onUpdate = [&] {
        all[9]->SetIdle(false);
        all[17]->SetIdle(false);
        all[0]->onUpdate = nullptr;
    };
    all[17]->onUpdate = [&] {
        all[18]->SetIdle(false);
        all[17]->onUpdate = nullptr;
    };
    journal.clear();
    engine.Tick(0.0);
    // 0 wakes 9 and 17, then 17 wakes 18 right behind it, and all of them still get their turn in
    // this pass. The others between 1 and 19 stay idle.
    EXPECT_EQ(updated(), (std::vector<std::string>{"0", "9", "17", "18", "20"}));

    // Places close up when objects go; each keeps whether it is idle.
    for (int i : {2, 9, 10}) {
        // Takes away two idle ones, 2 and 10, and an awake one, 9. The vector itself does not
        // close up, so all[i] still means recorder i, but these three entries must not be used
        // again.
        GameObject::Destroy(&all[i]->GetGameObject());
    }
    engine.Tick(0.0);
    journal.clear();
    engine.Tick(0.0);
    EXPECT_EQ(updated(), (std::vector<std::string>{"0", "17", "18", "20"}));
    // By now 19 has moved up three places and 3 one place; waking them has to find the new places,
    // not the ones they were created in.
    all[19]->SetIdle(false);
    all[3]->SetIdle(false);
    journal.clear();
    engine.Tick(0.0);
    EXPECT_EQ(updated(), (std::vector<std::string>{"0", "3", "17", "18", "19", "20"}));
}

TEST_F(LifecycleTest, SurvivorsOutliveTheirSceneUnload) {
    engine::core::Scene& first = engine.CreateScene("MainMenu");
    engine.SetActiveScene(first);
    GameObject& global = GameObject::Create("GlobalManager");
    // A child that is never marked itself, to show that it stays with its surviving parent.
    GameObject::Create("services", &global);
    global.SetSurvivesSceneLoads();
    GameObject& menu = GameObject::Create("menu");
    WeakRef<GameObject> weakGlobal(&global);
    WeakRef<GameObject> weakMenu(&menu);

    engine.UnloadScene(first);
    // What the unload left behind is checked only after a frame, when destroyed objects have gone.
    engine.Tick(0.0);
    EXPECT_TRUE(weakGlobal);
    EXPECT_TRUE(weakGlobal->SurvivesSceneLoads());
    EXPECT_EQ(weakGlobal->ChildCount(), 1u);
    EXPECT_FALSE(weakMenu);
    EXPECT_EQ(engine.FindScene("MainMenu"), nullptr);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    GameObject::Create("a").AddComponent<Recorder>(journal, "a");
    GameObject& b = GameObject::Create("b");
    b.AddComponent<Recorder>(journal, "b");
    // Switched off after it has awoken, so what hides it from the plain search is its present
    // state.
    b.SetActive(false);
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>(true).size(), 2u);
}

namespace {
// Not a Component itself, so finding it means looking components up by an interface they also
// implement.
struct Shape {
    virtual ~Shape() = default;
    virtual int Sides() const = 0;
};
// The interface sits after Component in the layout, so finding it moves the pointer.
class Square final : public Component, public Shape {
public:
    int Sides() const override { return 4; }
};
// A second class behind the same interface, so one lookup has to collect different component
// types.
class Triangle final : public Component, public Shape {
public:
    int Sides() const override { return 3; }
};
} // namespace

TEST_F(LifecycleTest, LookupsByTypeFollowComponentsAsTheyComeAndGo) {
    GameObject& object = GameObject::Create("shapes");
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr);
    auto& square = object.AddComponent<Square>();
    ASSERT_NE(object.GetComponent<Shape>(), nullptr) << "added after a lookup that found nothing";
    // The cast shifts the address from the component to its Shape part, so this fails if the
    // lookup hands back the unshifted address.
    EXPECT_EQ(object.GetComponent<Shape>(), static_cast<Shape*>(&square));
    EXPECT_EQ(object.GetComponent<Shape>()->Sides(), 4);
    auto& triangle = object.AddComponent<Triangle>();
    // The result comes in the order in which the components were added.
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square, &triangle}));
    EXPECT_EQ(object.GetComponent<Triangle>(), &triangle);

    // Given a component, Destroy removes only that one; the object and its triangle stay.
    GameObject::Destroy(&square);
    EXPECT_EQ(object.GetComponent<Shape>(), static_cast<Shape*>(&triangle)) << "gone as soon as destroyed";
    engine.Tick(0.0);
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&triangle}));
    EXPECT_EQ(object.GetComponent<Square>(), nullptr);
    auto& again = object.AddComponent<Square>();
    // The new square comes last; it does not inherit the place of the one that was destroyed.
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&triangle, &again}));
}

namespace {
class Ticker : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
// Declares only LateUpdate itself and gets Update from Ticker, so the two hooks come from
// different levels of the class chain.
class LateTicker final : public Ticker {
public:
    int lates = 0;

protected:
    void LateUpdate() override { ++lates; }
};
// Overrides no hook and implements no interface. It fills places between the components a test
// looks for, and has nothing to do with SetIdle.
class Idle final : public Component {};
} // namespace

// The scene-wide lists are kept from look-up to look-up: spawns, destroys (in the same frame or
// later), freed memory handed to the next component and the registry closing up behind the gone.
TEST_F(LifecycleTest, SceneWideLookupsByTypeFollowComponentsAsTheyComeAndGo) {
    // What the test believes is alive. The raw shape pointer is good only while the entry is in
    // the list, so an entry is erased in the same step that destroys its object.
    struct Spawned {
        WeakRef<GameObject> object;
        Shape* shape;
    };
    std::vector<Spawned> live; // in creation order
    // Works out the answer without the engine: creation order, skipping objects that were given no
    // shape.
    const auto expected = [&live] {
        std::vector<Shape*> shapes;
        for (const Spawned& spawned : live) {
            if (spawned.shape != nullptr) {
                shapes.push_back(spawned.shape);
            }
        }
        return shapes;
    };
    // Asking before anything exists makes the engine answer for this type once with nothing, so
    // that a kept empty answer would show up in the first round.
    EXPECT_TRUE(engine.FindObjectsOfType<Shape>().empty());
    for (int round = 0; round < 12; ++round) {
        for (int i = 0; i < 3; ++i) {
            GameObject& object = GameObject::Create("shape");
            Shape* shape = nullptr;
            // Shifts the mix by one each round: round 0 spawns a square, a triangle and a plain
            // object, round 1 a triangle, a plain object and a square.
            if ((round + i) % 3 == 0) {
                shape = &object.AddComponent<Square>();
            } else if ((round + i) % 3 == 1) {
                shape = &object.AddComponent<Triangle>();
            }
            object.AddComponent<Idle>();
            live.push_back({WeakRef<GameObject>(&object), shape});
        }
        ASSERT_EQ(engine.FindObjectsOfType<Shape>(), expected()) << "round " << round << ", after spawning";
        // Destroyed objects are gone from the answer at once, before the frame frees them.
        for (size_t victim : {size_t{0}, live.size() / 2}) {
            // Both indices were worked out before the first erase. With three entries they are 0
            // and 1, and after the first has gone index 1 means the original third; the bounds
            // check covers a list that has become too short.
            if (victim < live.size() && round % 2 == 0) {
                GameObject::Destroy(live[victim].object.Get());
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(victim));
            }
        }
        ASSERT_EQ(engine.FindObjectsOfType<Shape>(), expected()) << "round " << round << ", after destroying";
        // Rounds 1, 4, 7 and 10 run no frame. In 4 and 10 objects have just been destroyed, so the
        // next round spawns while those are still waiting to go.
        if (round % 3 != 1) {
            engine.Tick(0.0);
        }
    }
    std::vector<Triangle*> triangles;
    for (Shape* shape : expected()) {
        // Only Triangle has three sides here, which makes the downcast below valid.
        if (shape->Sides() == 3) {
            triangles.push_back(static_cast<Triangle*>(shape));
        }
    }
    EXPECT_EQ(engine.FindObjectsOfType<Triangle>(), triangles);
}

TEST_F(LifecycleTest, FrameHooksReachWhicheverClassInTheChainDeclaresThem) {
    GameObject& object = GameObject::Create("tickers");
    object.AddComponent<Idle>();
    auto& late = object.AddComponent<LateTicker>();
    auto& ticker = object.AddComponent<Ticker>();
    engine.Tick(0.0);
    EXPECT_EQ(late.updates, 1) << "declared by its base";
    EXPECT_EQ(late.lates, 1);
    EXPECT_EQ(ticker.updates, 1);

    // The lists of who gets which hook close up behind a component that goes.
    GameObject::Destroy(&late);
    engine.Tick(0.0);
    auto& newcomer = object.AddComponent<LateTicker>();
    engine.Tick(0.0);
    // One Update in each of the three frames, so ticker neither lost its place nor was called
    // twice when late went from in front of it.
    EXPECT_EQ(ticker.updates, 3);
    EXPECT_EQ(newcomer.updates, 1);
    EXPECT_EQ(newcomer.lates, 1);
}

namespace {
// Runs a replaceable callback from LateUpdate, so a test can ask the engine questions in the
// middle of that pass.
class LateHook : public Component {
public:
    std::function<void()> onLate;

protected:
    void LateUpdate() override {
        if (onLate) {
            onLate();
        }
    }
};
} // namespace

// An idle animator counts the time it missed up to its last turn: this frame's only once the pass
// has been past its place, idle or not.
TEST_F(LifecycleTest, LateUpdatePassedTellsWhetherThePassHasBeenPastAPlace) {
    // All four hooks sit on one object, and they take their turns in the order they were added: a,
    // b, c, d.
    GameObject& object = GameObject::Create("late");
    auto& a = object.AddComponent<LateHook>();
    auto& b = object.AddComponent<LateHook>();
    auto& c = object.AddComponent<LateHook>();
    auto& d = object.AddComponent<LateHook>();
    engine.Tick(0.0);
    a.SetIdle(true);
    c.SetIdle(true);
    std::vector<bool> inUpdate;
    std::vector<bool> inLate;
    b.onLate = [&] {
        // Asked during b's turn: a is idle but behind the pass, so it reads true. b, whose turn is
        // not over, and c and d ahead of it read false.
        inLate = {engine.LateUpdatePassed(a), engine.LateUpdatePassed(b), engine.LateUpdatePassed(c),
                  engine.LateUpdatePassed(d)};
    };
    // An idle component counts as passed without being called; if its hook does run, the test
    // fails.
    a.onLate = [&] { ADD_FAILURE() << "idle"; };
    auto& updater = GameObject::Create("updater").AddComponent<Recorder>(journal, "u");
    // The frame before already made a full pass, yet during this Update both read false: the
    // answer concerns the current frame only.
    updater.onUpdate = [&] { inUpdate = {engine.LateUpdatePassed(a), engine.LateUpdatePassed(d)}; };
    engine.Tick(0.0);
    EXPECT_EQ(inUpdate, (std::vector<bool>{false, false}));
    EXPECT_EQ(inLate, (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(engine.LateUpdatePassed(c)) << "after the pass";
}

// A layout plan kept per canvas trusts its root's stamp: it must move for every change in the tree
// (or the plan would call freed components) and should stay for changes elsewhere in the scene.
TEST_F(LifecycleTest, SubtreeStampsMoveForEveryChangeInsideAndForNoneOutside) {
    GameObject& root = GameObject::Create("root");
    GameObject& branch = GameObject::Create("branch", &root);
    GameObject& leaf = GameObject::Create("leaf", &branch);
    GameObject& other = GameObject::Create("other");
    GameObject& otherChild = GameObject::Create("other child", &other);
    Idle* idle = nullptr;
    // One change to make and which of the two trees' stamps it should move; the name appears in
    // the message when it fails.
    struct Change {
        const char* name;
        std::function<void()> make;
        bool rootMoves;
        bool otherMoves;
    };
    // Run from top to bottom, and the order counts: the third entry destroys the component the
    // first one made, and the leaf has to move away before it can come back.
    const std::vector<Change> changes = {
        {"a component on the leaf", [&] { idle = &leaf.AddComponent<Idle>(); }, true, false},
        {"a child under the leaf", [&] { GameObject::Create("new", &leaf); }, true, false},
        {"the component destroyed, once the frame ends",
         [&] {
             GameObject::Destroy(idle);
             // The frame belongs to the change, because the component leaves the tree only when
             // the frame ends. The stamp is compared after that.
             engine.Tick(0.0);
         },
         true, false},
        {"a sibling put before the leaf", [&] { GameObject::Create("sibling", &branch).SetSiblingIndex(0); },
         true, false},
        {"the leaf moved into the other tree", [&] { leaf.SetParent(&other); }, true, true},
        {"and back", [&] { leaf.SetParent(&branch); }, true, true},
        {"an object destroyed in the other tree",
         [&] {
             GameObject::Destroy(&otherChild);
             engine.Tick(0.0);
         },
         false, true},
        {"a component in the other tree", [&] { other.AddComponent<Idle>(); }, false, true},
        {"a new object on its own", [&] { GameObject::Create("loose").AddComponent<Idle>(); }, false, false},
        {"a frame with nothing new", [&] { engine.Tick(0.0); }, false, false},
    };
    for (const Change& change : changes) {
        // Read anew before each change, so each entry is judged by its own effect and not by what
        // earlier ones did.
        const uint64_t rootBefore = root.SubtreeStamp();
        const uint64_t otherBefore = other.SubtreeStamp();
        change.make();
        EXPECT_EQ(root.SubtreeStamp() != rootBefore, change.rootMoves) << change.name;
        EXPECT_EQ(other.SubtreeStamp() != otherBefore, change.otherMoves) << change.name;
    }
    // An object made later never carries an earlier stamp, even at a freed object's address.
    EXPECT_GT(GameObject::Create("late").SubtreeStamp(), root.SubtreeStamp());
}

TEST_F(LifecycleTest, SetParentKeepsWorldPosition) {
    GameObject& level = GameObject::Create("level");
    level.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    level.GetTransform().SetLocalRotation(90.0f);
    GameObject& bomb = GameObject::Create("bomb");
    bomb.GetTransform().SetPosition({10.0f, 2.0f, 0.0f});
    // With no second argument the object stays where it is in the world, and its local position is
    // worked out anew. The bomb lies (0, 2) from the level; turning that back by 90 degrees gives
    // (2, 0).
    bomb.SetParent(&level);
    const auto local = bomb.GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, 2.0f, 1e-5f); // the parent is turned a quarter
    EXPECT_NEAR(local.y, 0.0f, 1e-5f);
    const auto world = bomb.GetTransform().Position();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);
}

namespace {
// The world values from the local ones, walking the chain the way the transform always has.
engine::math::Vector3 WorldPoint(const GameObject* object, engine::math::Vector3 local) {
    // Starts at the object whose space the point is in and climbs to the root. With no object the
    // point is already in world space and comes back unchanged.
    for (; object != nullptr; object = object->Parent()) {
        const engine::core::Transform& t = object->GetTransform();
        // Scale first, then rotation, then offset; another order gives other results. A point (2,
        // 0) under a parent at (10, 0) turned by 90 degrees becomes (0, 2) and then (10, 2).
        const engine::math::Vector3 scaled = engine::math::Vector3::Scale(local, t.LocalScale());
        const float radians = t.LocalRotation() * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        local = {scaled.x * c - scaled.y * s + t.LocalPosition().x,
                 scaled.x * s + scaled.y * c + t.LocalPosition().y, scaled.z + t.LocalPosition().z};
    }
    return local;
}
} // namespace

TEST_F(LifecycleTest, WorldValuesFollowEveryChangeAboveThemAndNothingElse) {
    // A tree whose nodes are moved, turned, scaled and re-parented at random, read only in part
    // between changes, so that kept and unasked values sit under each other in every mix.
    engine::platform::Random random(7);
    std::vector<GameObject*> nodes;
    for (int i = 0; i < 24; ++i) {
        // The first three are roots, the others hang under an earlier node. The upper end of the
        // range must be exclusive, since node i does not exist yet when it is used.
        GameObject* parent = i < 3 ? nullptr : nodes[static_cast<size_t>(random.Range(0, i))];
        nodes.push_back(&GameObject::Create("n" + std::to_string(i), parent));
        nodes.back()->GetTransform().SetLocalPosition(
            {random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), 0.0f});
    }
    const auto pick = [&] {
        return nodes[static_cast<size_t>(random.Range(0, static_cast<int>(nodes.size())))];
    };
    for (int round = 0; round < 400; ++round) {
        GameObject* node = pick();
        engine::core::Transform& transform = node->GetTransform();
        switch (random.Range(0, 6)) {
        case 0:
            transform.SetLocalPosition({random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), 1.0f});
            break;
        case 1:
            transform.SetLocalRotation(random.Range(-180.0f, 180.0f));
            break;
        case 2:
            // y may come out negative, so mirrored parents are covered too.
            transform.SetLocalScale({random.Range(0.5f, 2.0f), random.Range(-2.0f, 2.0f), 1.0f});
            break;
        case 3:
            // Sets a world position, so the local one has to be solved through the parents'
            // present values, and the nodes below have to follow.
            transform.SetPosition({random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), 0.0f});
            break;
        case 4: {
            GameObject* parent = random.Range(0, 4) == 0 ? nullptr : pick();
            bool below = false;
            // Climbs from the chosen parent. Meeting node on the way means the parent is node
            // itself or lies below it, and attaching there would close the tree into a loop.
            for (GameObject* p = parent; p != nullptr; p = p->Parent()) {
                below = below || p == node;
            }
            if (!below) {
                node->SetParent(parent, random.Range(0, 2) == 0);
            }
            break;
        }
        default:
            // The tree grows while the test runs, so new nodes also appear under parents whose
            // world values may already have been read.
            nodes.push_back(&GameObject::Create("late", node));
            break;
        }
        for (GameObject* read : nodes) {
            // About two nodes in three are left unread in a round, so their values may stay out of
            // date through several changes before someone asks.
            if (random.Range(0, 3) != 0) {
                continue;
            }
            const engine::core::Transform& t = read->GetTransform();
            float rotation = 0.0f;
            engine::math::Vector3 scale = engine::math::Vector3::One();
            for (const GameObject* o = read; o != nullptr; o = o->Parent()) {
                // Angles are simply added up the chain and not wrapped, so three parents at 150
                // degrees would give 450. The scale beside it is a plain product for each axis.
                rotation += o->GetTransform().LocalRotation();
                scale = engine::math::Vector3::Scale(scale, o->GetTransform().LocalScale());
            }
            const engine::math::Vector3 position = WorldPoint(read->Parent(), t.LocalPosition());
            // Compared bit for bit, so the transform has to do the same arithmetic in the same
            // order as WorldPoint; rotation and scale below are allowed a few units in the last
            // place.
            ASSERT_EQ(t.Position().x, position.x) << "round " << round << " " << read->Name();
            ASSERT_EQ(t.Position().y, position.y) << "round " << round << " " << read->Name();
            ASSERT_FLOAT_EQ(t.Rotation(), rotation) << "round " << round;
            ASSERT_FLOAT_EQ(t.LossyScale().x, scale.x) << "round " << round;
            ASSERT_FLOAT_EQ(t.LossyScale().y, scale.y) << "round " << round;
        }
    }
}

namespace {
struct StepCase {
    double frameDelta;
    float timeScale;
    int frames;
    int expectedSteps;
};
// Holds nothing itself; it only hands each case to the test.
class FixedStepCount : public ::testing::TestWithParam<StepCase> {};

class StepCounter : public Component {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};
} // namespace

TEST_P(FixedStepCount, FollowsScaledTime) {
    const StepCase c = GetParam();
    // Each case builds its own engine, before the object that has to live in it.
    Engine engine;
    auto& counter = GameObject::Create("c").AddComponent<StepCounter>();
    engine::core::Time::SetTimeScale(c.timeScale);
    // The steps expected are frames times delta times scale, divided by 0.02: 10 frames of 0.01 at
    // double speed make 0.2 seconds and 10 steps. The counts are exact, so the engine must not
    // lose a step to rounding.
    for (int i = 0; i < c.frames; ++i) {
        engine.Tick(c.frameDelta);
    }
    EXPECT_EQ(counter.steps, c.expectedSteps);
}

// In the 60 fps row a frame is shorter than a step, so some frames run none and time has to carry
// over. In the last row 5 seconds would be 250 steps, but one frame runs only 16.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStepCount,
                         ::testing::Values(StepCase{0.02, 1.0f, 50, 50},       // one a frame
                                           StepCase{1.0 / 60.0, 1.0f, 60, 50}, // 60 fps: 50 in a second
                                           StepCase{0.1, 1.0f, 1, 5},          // several in one long frame
                                           StepCase{0.02, 0.0f, 10, 0},        // none while paused
                                           StepCase{0.01, 2.0f, 10, 10},       // double speed
                                           StepCase{0.02, 0.5f, 10, 5},        // half speed
                                           StepCase{5.0, 1.0f, 1, 16}));       // a spike is capped
