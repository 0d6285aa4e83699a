/*
 * Steps scene loads frame by frame and checks when a scene is built, when it becomes active, what
 * is unloaded and what a failed load leaves behind. The fixture registers three scene builders by
 * name and counts menu builds and destroyed objects. Asking for a load only queues it and returns
 * a handle; RunFrames moves the work on, after which the tests read the handle, the loader and the
 * engine's list of scenes. AwaitLoad and Waiter cover the same handle as seen from a task and from
 * a routine.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using engine::async::Routine;
using engine::async::Task;
using engine::core::Component;
using engine::core::GameObject;
using engine::core::Scene;
using engine::core::Time;
using engine::core::WeakRef;
using engine::scene::AsyncSceneLoad;
using engine::scene::LoadSceneMode;
using engine::scene::SceneLoader;
using engine::scene::SceneLoadError;
using engine::testing::Harness;

namespace {

class Counter : public Component {
public:
    // The count is kept outside the component, because the component itself is gone by the time a
    // test reads it.
    explicit Counter(int& destroyed) : _destroyed(destroyed) {}

protected:
    void OnDestroy() override { ++_destroyed; }

private:
    int& _destroyed;
};

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        // The manager is marked to survive and the menu is not, each with its own counter, so a
        // test can tell which of the two a later load destroyed.
        loader.Registry().Register("MainMenu", [this](Scene&) {
            ++menuBuilds;
            GameObject& manager = GameObject::Create("GlobalManager");
            manager.AddComponent<Counter>(survivorDestroyed);
            manager.SetSurvivesSceneLoads();
            GameObject::Create("Menu").AddComponent<Counter>(menuDestroyed);
        });
        // Pig goes into the scene passed in, so unloading World1 removes it even when World1 was
        // loaded beside another active scene.
        loader.Registry().Register("World1", [](Scene& scene) { GameObject::CreateIn(scene, "Pig"); });
        // Creates an object before throwing, so that the failed load has something to clean up.
        loader.Registry().Register("Broken", [](Scene&) {
            GameObject::Create("HalfBuilt");
            throw std::runtime_error("level file is damaged");
        });
    }

    // Looks only at root objects of the listed scenes. The persistent scene is not in that list,
    // so an object that was moved there is not found.
    static bool Exists(const std::string& name) {
        for (Scene* scene : engine::core::Engine::Current().Scenes()) {
            if (scene->FindRoot(name) != nullptr) {
                return true;
            }
        }
        return false;
    }

    Harness harness;
    // Members are initialised in the order of declaration, so the harness has to stand above this
    // reference to its loader.
    SceneLoader& loader = harness.Scenes();
    int menuBuilds = 0;
    int survivorDestroyed = 0;
    int menuDestroyed = 0;
};

// The handle is taken by value and so lives inside the coroutine. The outcome is a reference, so
// the caller's string must outlive the task; it stays empty until the load finishes or fails.
Task<> AwaitLoad(AsyncSceneLoad load, std::string& outcome) {
    try {
        co_await load;
        outcome = "loaded";
    } catch (const SceneLoadError& error) {
        outcome = error.what();
    }
}

class Waiter : public Component {
public:
    // Frames are numbered from 1, so 0 means that the routine has not resumed.
    uint64_t resumedFrame = 0;
    Routine LoadThenNote(AsyncSceneLoad load) {
        co_await load;
        resumedFrame = Time::FrameCount();
    }
};

} // namespace

TEST_F(SceneLoaderTest, BuildsInALaterFrameNeverTheCallers) {
    auto load = loader.LoadScene("MainMenu");
    // The builder has not run yet: the call itself builds nothing, so the caller's own scene is
    // intact for the rest of its frame.
    EXPECT_EQ(menuBuilds, 0);
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(load.progress(), 0.0f);
    harness.RunFrames(1);
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(load.progress(), 1.0f);
    EXPECT_EQ(loader.ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(Exists("Menu"));
}

TEST_F(SceneLoaderTest, ActivationWaitsUntilAllowed) {
    auto load = loader.LoadSceneAsync("World1");
    // Has to be set before the next frame, because a load that is not held back finishes in a
    // single frame.
    load.SetAllowSceneActivation(false);
    int completed = 0;
    auto connection = load.Completed().Subscribe([&] { ++completed; });

    harness.RunFrames(5);
    // A held load stops at 0.9; the remaining tenth stands for the activation. Until then the
    // engine does not list the scene, so no code can find it by name.
    EXPECT_FLOAT_EQ(load.progress(), 0.9f);
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(harness.GetEngine().FindScene("World1"), nullptr);
    EXPECT_EQ(completed, 0);

    load.SetAllowSceneActivation(true);
    harness.RunFrames(1);
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(load.progress(), 1.0f);
    EXPECT_EQ(loader.ActiveSceneName(), "World1");
    ASSERT_NE(load.LoadedScene(), nullptr);
    EXPECT_NE(load.LoadedScene()->FindRoot("Pig"), nullptr);
    // Two more frames give the completion event a chance to fire again, which it must not do.
    harness.RunFrames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneLoaderTest, SingleLoadCarriesSurvivorsOverAndUnloadsTheRest) {
    (void)loader.LoadScene("MainMenu");
    harness.RunFrames(1);
    // Once its scene is built, the survivor already sits in the persistent scene. The weak
    // reference turns null if the object is destroyed, so it can be checked after the next load.
    WeakRef<GameObject> manager(harness.GetEngine().PersistentScene().FindRoot("GlobalManager"));
    ASSERT_NE(manager.Get(), nullptr);

    (void)loader.LoadScene("World1");
    harness.RunFrames(2);
    EXPECT_EQ(loader.ActiveSceneName(), "World1");
    EXPECT_EQ(harness.GetEngine().FindScene("MainMenu"), nullptr);
    EXPECT_EQ(menuDestroyed, 1);
    EXPECT_FALSE(Exists("Menu"));
    EXPECT_NE(manager.Get(), nullptr);
    EXPECT_EQ(survivorDestroyed, 0);
    // Only World1 is counted, as the persistent scene is kept apart from this list.
    EXPECT_EQ(harness.GetEngine().Scenes().size(), 1u);
}

TEST_F(SceneLoaderTest, AdditiveLoadKeepsTheActiveSceneAndCanBeUnloaded) {
    (void)loader.LoadScene("MainMenu");
    harness.RunFrames(1);
    auto added = loader.LoadSceneAsync("World1", LoadSceneMode::Additive);
    harness.RunFrames(1);
    ASSERT_TRUE(added.isDone());
    EXPECT_EQ(loader.ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(Exists("Pig"));
    EXPECT_TRUE(Exists("Menu"));

    // Unloading is queued like loading and gives back a handle that must be stepped to its end.
    auto removed = loader.UnloadSceneAsync("World1");
    harness.RunFrames(2);
    EXPECT_TRUE(removed.isDone());
    EXPECT_FALSE(removed.Failed());
    EXPECT_FALSE(Exists("Pig"));
    EXPECT_TRUE(Exists("Menu"));

    // The scene is already gone, so this request fails through its handle instead of throwing.
    auto again = loader.UnloadSceneAsync("World1");
    harness.RunFrames(1);
    EXPECT_TRUE(again.Failed());
}

TEST_F(SceneLoaderTest, UnknownSceneIsAClearErrorAndChangesNothing) {
    (void)loader.LoadScene("MainMenu");
    harness.RunFrames(1);

    EXPECT_FALSE(loader.SceneExists("World9"));
    // The two calls report an unknown name differently: LoadScene throws at once, while
    // LoadSceneAsync returns a handle that fails in a later frame.
    EXPECT_THROW((void)loader.LoadScene("World9"), SceneLoadError);

    auto load = loader.LoadSceneAsync("World9");
    std::string outcome;
    // The task runs up to its co_await and waits there; Forget lets it go on without anyone
    // holding it. The next frame resumes it with the error.
    AwaitLoad(load, outcome).Forget();
    EXPECT_FALSE(load.isDone()) << "fails in a later frame, like any load";
    harness.RunFrames(1);
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(load.Failed());
    EXPECT_NE(load.Error().find("World9"), std::string::npos);
    EXPECT_NE(outcome.find("World9"), std::string::npos);
    EXPECT_EQ(loader.ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(Exists("Menu"));
    // A failed load must leave the queue as well, or it would still count as pending.
    EXPECT_EQ(loader.PendingCount(), 0u);
}

TEST_F(SceneLoaderTest, FailingBuilderLeavesNoHalfBuiltSceneAndKeepsTheOldOne) {
    (void)loader.LoadScene("MainMenu");
    harness.RunFrames(1);
    auto load = loader.LoadSceneAsync("Broken");
    harness.RunFrames(2);
    EXPECT_TRUE(load.Failed());
    EXPECT_NE(load.Error().find("level file is damaged"), std::string::npos);
    EXPECT_EQ(loader.ActiveSceneName(), "MainMenu");
    EXPECT_EQ(harness.GetEngine().FindScene("Broken"), nullptr);
    EXPECT_FALSE(Exists("HalfBuilt"));
    // The old menu has not been destroyed, so the builder's failure was dealt with before anything
    // was unloaded.
    EXPECT_EQ(menuDestroyed, 0);

    // The loader goes on working afterwards.
    (void)loader.LoadScene("World1");
    harness.RunFrames(1);
    EXPECT_EQ(loader.ActiveSceneName(), "World1");
}

TEST_F(SceneLoaderTest, RoutineAndTaskAwaitTheLoad) {
    GameObject& host = GameObject::Create("Host");
    // Loading World1 replaces the active scene. Without this the host would be unloaded along with
    // its waiter, and the routine could not note its frame.
    host.SetSurvivesSceneLoads();
    auto& waiter = host.AddComponent<Waiter>();
    harness.RunFrames(1);
    auto load = loader.LoadSceneAsync("World1");
    load.SetAllowSceneActivation(false);
    waiter.StartRoutine(waiter.LoadThenNote(load));
    std::string outcome;
    AwaitLoad(load, outcome).Forget();

    harness.RunFrames(3);
    EXPECT_EQ(waiter.resumedFrame, 0u);
    EXPECT_TRUE(outcome.empty());
    load.SetAllowSceneActivation(true);
    harness.RunFrames(1);
    // The count still holds the number of the frame just run, so equality means that the routine
    // resumed in the very frame of the activation, not one later.
    EXPECT_EQ(waiter.resumedFrame, Time::FrameCount());
    EXPECT_EQ(outcome, "loaded");
}

TEST_F(SceneLoaderTest, LoadingTheActiveSceneAgainReplacesIt) {
    (void)loader.LoadScene("World1");
    harness.RunFrames(1);
    // The old and the new scene have the same name and the same objects, so only a reference to
    // the first Pig can tell whether it was really replaced.
    WeakRef<GameObject> firstPig(harness.GetEngine().FindScene("World1")->FindRoot("Pig"));
    auto reload = loader.LoadScene(loader.ActiveSceneName());
    harness.RunFrames(2);
    EXPECT_EQ(firstPig.Get(), nullptr);
    // A lookup by name must lead to the new scene, not to the one it replaced.
    EXPECT_EQ(harness.GetEngine().FindScene("World1"), reload.LoadedScene());
    EXPECT_NE(reload.LoadedScene()->FindRoot("Pig"), nullptr);
    EXPECT_EQ(harness.GetEngine().Scenes().size(), 1u);
}
