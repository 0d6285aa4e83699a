/*
 * Checks how animators move between states, fire events, show sprites and sleep, and how bad
 * controller JSON is reported. Tests either tick the fixture's Engine, which also moves Time, or
 * call Advance to play a single animator by hand. Steps are multiples of a quarter second, which
 * binary floating point holds exactly, so a boundary such as 0.5 s is met and not narrowly missed.
 * Within a step a transition is taken first and the time is then played in the new state, so an
 * exit time reached in one frame changes the state in the next.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::anim::AnimationEvent;
using engine::anim::AnimationEvents;
using engine::anim::Animator;
using engine::anim::AnimatorController;
using engine::anim::AnimatorUpdateMode;
using engine::assets::AssetError;
using engine::assets::ContentPaths;
using engine::core::Engine;
using engine::core::GameObject;
using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::core::Time;

namespace {

// The content root and both caches outlive a test. They are set up on the way in and cleared on
// the way out, so a controller or sprite from the test data cannot answer for one of the same name
// in the real content, or the other way round.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        ContentPaths::SetRoot(BRISTLE_TEST_DATA_DIR);
        AnimatorController::ClearCache();
        engine::render::SpriteLibrary::Shared().Clear();
    }
    ~AnimatorTest() override {
        ContentPaths::ResetRoot();
        AnimatorController::ClearCache();
        engine::render::SpriteLibrary::Shared().Clear();
    }

    // The load is checked with EXPECT since ASSERT cannot be used in a function that returns a
    // value. The object's name matters to tests that look for it in log lines.
    Animator& Make(const std::string& controller, const std::string& name = "Character") {
        GameObject& object = GameObject::Create(name);
        Animator& animator = object.AddComponent<Animator>();
        EXPECT_TRUE(animator.LoadController(controller));
        return animator;
    }

    // Each tick is a whole engine frame: besides playing the animators it moves Time and removes
    // objects marked for destruction.
    void Frames(int count, double dt = 0.25) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(dt);
        }
    }

    Engine engine;
};

std::string StateOf(const Animator& animator) {
    return animator.GetCurrentStateInfo(0).name;
}

} // namespace

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
    // One frame of a case: set runs first, then a single 0.25 s frame, and the animator must be in
    // the expected state right after it.
    struct Step {
        std::function<void(Animator&)> set;
        const char* expected;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const auto none = [](Animator&) {};
    // In the trigger case the first frame both enters Hurt and plays 0.25 of its 1 s. Three more
    // frames reach 1.0, still in Hurt, and the fifth finds the exit time reached and goes to Idle.
    const Case cases[] = {
        {"bool true, then false",
         {{[](Animator& a) { a.SetBool("moving", true); }, "Walk"},
          {[](Animator& a) { a.SetBool("moving", false); }, "Idle"}}},
        {"int less is strict",
         {{[](Animator& a) { a.SetInteger("hp", 2); }, "Idle"},
          {[](Animator& a) { a.SetInteger("hp", 1); }, "Weak"}}},
        {"int equals",
         {{[](Animator& a) { a.SetInteger("hp", 1); }, "Weak"},
          {[](Animator& a) { a.SetInteger("hp", 2); }, "Weak"},
          {[](Animator& a) { a.SetInteger("hp", 3); }, "Idle"}}},
        {"int greater and notEqual",
         {{[](Animator& a) { a.SetInteger("hp", 4); }, "Healed"},
          {none, "Healed"},
          {[](Animator& a) { a.SetInteger("hp", 3); }, "Idle"}}},
        {"float greater is strict, less leaves",
         {{[](Animator& a) { a.SetFloat("speedX", 0.5f); }, "Idle"},
          {[](Animator& a) { a.SetFloat("speedX", 0.75f); }, "Dash"},
          {[](Animator& a) { a.SetFloat("speedX", -1.0f); }, "Idle"}}},
        {"first matching transition in file order wins",
         {{[](Animator& a) {
               // Either value is enough on its own: the cases above reach Dash by speedX over 0.5
               // and Walk by moving. With both set before the same frame, the order in the file
               // decides.
               a.SetFloat("speedX", 1.0f);
               a.SetBool("moving", true);
           },
           "Walk"}}},
        {"trigger, then exit time at the end of the slowed clip",
         {{[](Animator& a) { a.SetTrigger("hit"); }, "Hurt"},
          {none, "Hurt"},
          {none, "Hurt"},
          {none, "Hurt"}, // 1 s at speed 0.5 plays the 0.5 s clip once
          {none, "Idle"}}},
        {"any state, without restarting itself",
         {{[](Animator& a) { a.SetBool("moving", true); }, "Walk"},
          {[](Animator& a) { a.SetTrigger("died"); }, "Dead"},
          {[](Animator& a) { a.SetTrigger("died"); }, "Dead"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = Make("animators/Character");
        EXPECT_EQ(StateOf(animator), "Idle");
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            c.steps[i].set(animator);
            Frames(1);
            EXPECT_EQ(StateOf(animator), c.steps[i].expected);
        }
        GameObject::Destroy(&animator.GetGameObject());
    }
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Animator& animator = Make("animators/Character");
    animator.SetTrigger("hit");
    animator.SetTrigger("hit"); // twice before a frame is still one transition
    animator.SetTrigger("spare");
    Frames(1);
    EXPECT_EQ(StateOf(animator), "Hurt");
    EXPECT_FALSE(animator.IsTriggerSet("hit"));
    EXPECT_TRUE(animator.IsTriggerSet("spare")); // no transition uses it: it waits
    // Hurt is a quarter through, so three frames end it, the fourth goes to Idle, and the fifth
    // would enter Hurt again if the second SetTrigger had been kept.
    Frames(5);
    EXPECT_EQ(StateOf(animator), "Idle");

    animator.SetTrigger("died");
    // Taken back before a frame has seen it, the trigger must leave no trace: died leads out of
    // any state, so a leftover would show at once.
    animator.ResetTrigger("died");
    animator.ResetTrigger("spare");
    Frames(1);
    EXPECT_EQ(StateOf(animator), "Idle");
    EXPECT_FALSE(animator.IsTriggerSet("spare"));

    // The restart after a dead-end state: a trigger set there is kept until a transition takes it.
    animator.SetTrigger("died");
    Frames(1);
    animator.SetTrigger("hit");
    Frames(3);
    EXPECT_EQ(StateOf(animator), "Dead");
    EXPECT_TRUE(animator.IsTriggerSet("hit"));
}

// An exit time stays passed once it is reached, so the condition may come later and still open the
// transition.
TEST_F(AnimatorTest, ExitTimesOpenTransitionsWhoseConditionsHoldWhenEitherComesLast) {
    // Wind plays a 1 s loop. Early needs "armed" and half a play; Late needs two plays and nothing else.
    const auto controller = AnimatorController::Parse(nlohmann::json::parse(R"({
        "parameters": [ { "name": "armed", "type": "bool" }, { "name": "level", "type": "int" } ],
        "states": [
          { "name": "Wind", "length": 1.0, "loop": true, "transitions": [
              { "to": "Early", "exitTime": 0.5, "conditions": [ { "parameter": "armed", "mode": "true" } ] },
              { "to": "Late", "exitTime": 2.0 },
              { "to": "High", "conditions": [ { "parameter": "level", "mode": "greater", "threshold": 1 } ] } ] },
          { "name": "Early", "length": 1.0 }, { "name": "Late", "length": 1.0 }, { "name": "High", "length": 1.0 }
        ] })"),
                                                      "animators/Wind.json");
    struct Case {
        const char* name;
        std::function<void(Animator&, int frame)> set; // before each 0.25 s frame
        int frames;                                    // frames until the state changes
        const char* to;
    };
    // Late opens at 2.0 plays, which is 8 frames, and the ninth takes it. Early's 0.5 is reached
    // after 2 frames and taken in the third. When armed is set only before frame 5, 1.25 plays
    // have gone by and the sixth frame leaves. The level rises to 2 before frame 3, so the fourth
    // frame goes to High.
    const Case cases[] = {
        {"never armed: the later exit time", [](Animator&, int) {}, 9, "Late"},
        {"armed before its exit time: waits for it",
         [](Animator& a, int frame) { a.SetBool("armed", frame >= 1); }, 3, "Early"},
        {"armed long after its exit time", [](Animator& a, int frame) { a.SetBool("armed", frame == 5); }, 6,
         "Early"},
        {"the same value set again and again, then a new one",
         [](Animator& a, int frame) { a.SetInteger("level", frame < 3 ? 1 : 2); }, 4, "High"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& animator = GameObject::Create("Wind").AddComponent<Animator>();
        animator.SetController(controller);
        for (int frame = 0; frame < c.frames; ++frame) {
            // Checked before the frame's value is set, so a change that comes too early fails here
            // and one that comes too late fails after the loop.
            EXPECT_EQ(StateOf(animator), "Wind") << "frame " << frame;
            c.set(animator, frame);
            animator.Advance(0.25f);
        }
        EXPECT_EQ(StateOf(animator), c.to);
        GameObject::Destroy(&animator.GetGameObject());
    }
}

// Stones and bushes stand still for most of a level; the frame must not visit their animators then,
// and must not miss anything they would have done when visited.
TEST_F(AnimatorTest, AnimatorsWithNothingDueSleepUntilTheyAreTold) {
    const auto controller = AnimatorController::Parse(nlohmann::json::parse(R"({
        "parameters": [ { "name": "go", "type": "bool" }, { "name": "armed", "type": "bool" } ],
        "states": [
          { "name": "Still", "length": 1.0, "loop": true,
            "transitions": [ { "to": "Frame", "conditions": [ { "parameter": "go", "mode": "true" } ] } ] },
          { "name": "Frame", "length": 1.0, "loop": true, "frames": [ "Frame0" ] },
          { "name": "Flip", "length": 1.0, "loop": true, "frames": [ "Frame0", "Frame1" ] },
          { "name": "Ticking", "length": 1.0, "loop": true, "events": [ { "time": 0.5, "function": "Tick" } ] },
          { "name": "Armed", "length": 1.0, "loop": true, "transitions": [
              { "to": "Still", "exitTime": 0.5, "conditions": [ { "parameter": "armed", "mode": "true" } ] } ] },
          { "name": "Once", "length": 1.0, "frames": [ "Frame0", "Frame1" ] }
        ] })"),
                                                      "animators/Sleepy.json");
    const auto frame0 = engine::render::Sprite::Load("Frame0");
    const auto frame1 = engine::render::Sprite::Load("Frame1");
    // The length of asleep is also the number of frames the case runs.
    struct Case {
        const char* state;
        bool renderer;
        std::vector<bool> asleep; // after each 0.25 s frame
    };
    // Flip and Ticking loop with a sprite change or an event still ahead, so they may not sleep.
    // Armed reaches its exit time of 0.5 with the second frame, finds armed false in the third,
    // and then has nothing to wait for but a new value. Once changes its sprite at 0.5 and sleeps
    // when the fourth frame brings it to the end of the clip.
    const Case cases[] = {
        {"Still", false, {true, true}},
        {"Frame", true, {true, true}},
        {"Frame", false, {false, false}}, // a renderer may come, and must get the frame
        {"Flip", true, {false, false, false}},
        {"Ticking", false, {false, false, false}},
        {"Armed", false, {false, false, true}}, // once the exit time has passed with its condition false
        {"Once", true, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.renderer ? " with a renderer" : ""));
        GameObject& object = GameObject::Create("Sleepy");
        AnimationEvents::Of(object).RegisterEvent("Tick", [] {});
        auto* renderer = c.renderer ? &object.AddComponent<engine::render::SpriteRenderer>() : nullptr;
        Animator& animator = object.AddComponent<Animator>();
        animator.SetController(controller);
        // No transition leads to Flip, Ticking, Armed or Once, so the state is entered directly.
        animator.Play(c.state);
        for (size_t frame = 0; frame < c.asleep.size(); ++frame) {
            Frames(1);
            EXPECT_EQ(animator.Idle(), c.asleep[frame]) << "frame " << frame;
        }
        EXPECT_EQ(StateOf(animator), c.state);
        if (renderer != nullptr) {
            // Flip stops at 0.75 and Once at 1.0, both past the change at 0.5, so both show the
            // second sprite.
            EXPECT_EQ(renderer->sprite,
                      std::string(c.state) == "Frame" ? frame0 : frame1); // the last one due
        }
        GameObject::Destroy(&object);
    }
    Frames(1);

    GameObject& object = GameObject::Create("Sleepy");
    auto& renderer = object.AddComponent<engine::render::SpriteRenderer>();
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    // Half a play of Still. Sleeping must not cost it time: the four frames below bring it to 1.5
    // although nothing is due in them.
    Frames(2);
    ASSERT_TRUE(animator.Idle());
    animator.SetBool("go", false); // the value it has
    EXPECT_TRUE(animator.Idle());
    // Its clock goes on while it sleeps, stops while it is switched off, and follows its speed.
    Frames(4);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 1.5, 1e-6);
    animator.SetEnabled(false);
    // These 0.75 s would give 2.25 if the clock ran while the animator is off.
    Frames(3);
    animator.SetEnabled(true);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 1.5, 1e-6);
    Frames(2);
    ASSERT_TRUE(animator.Idle());
    // From 2.0 plays, two frames at double speed add 1.0. The new speed must count from this
    // moment on; applied to the time already slept as well, it would give more than 3.0.
    animator.SetSpeed(2.0f);
    Frames(2);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 3.0, 1e-6);
    // Told something new, it takes the transition in the same frame, as if it had been awake.
    animator.SetBool("go", true);
    EXPECT_FALSE(animator.Idle());
    Frames(1);
    EXPECT_EQ(StateOf(animator), "Frame");
    EXPECT_EQ(renderer.sprite, frame0);
    // Frame is entered first and then plays 0.25 s at speed 2, which is half of its 1 s.
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.5, 1e-6);
}

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndUnknownNamesWarnOnce) {
    LogCapture log;
    Animator& animator = Make("animators/Character");
    EXPECT_EQ(animator.GetInteger("hp"), 3);
    EXPECT_FALSE(animator.GetBool("moving"));
    EXPECT_TRUE(animator.HasParameter("speedX"));
    EXPECT_FALSE(animator.HasParameter("speedY"));

    for (int i = 0; i < 3; ++i) {
        animator.SetFloat("speedY", 1.0f);
        animator.SetBool("hp", true); // wrong type: the int keeps its value
    }
    EXPECT_EQ(animator.GetInteger("hp"), 3);
    // Six calls but two kinds of mistake: each is logged the first time and then stays quiet.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "Animator on \"Character\": no parameter named \"speedY\" in animators/Character.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Animator on \"Character\": parameter \"hp\" is of type int, not bool"));
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAtTheirTime) {
    GameObject& dog = GameObject::Create("Dog");
    Animator& animator = dog.AddComponent<Animator>();
    ASSERT_TRUE(animator.LoadController("animators/Dog"));
    // Handlers note the engine's time as text, so an entry matches only if its event fired in the
    // frame that ends at that time.
    std::vector<std::string> fired;
    int footstepArgument = -1;
    AnimationEvents& events = AnimationEvents::Of(dog);
    events.RegisterEvent("LoopStart",
                         [&] { fired.push_back("start@" + std::to_string(Time::TimeSinceStart())); });
    events.RegisterEvent("Footstep", [&](const AnimationEvent& event) {
        footstepArgument = event.intParameter;
        fired.push_back("step@" + std::to_string(Time::TimeSinceStart()));
    });

    Frames(1); // t = 0.25: the start of the first play
    EXPECT_EQ(fired, std::vector<std::string>{"start@" + std::to_string(0.25)});
    Frames(1); // playback reaches 0.5 exactly
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1], "step@" + std::to_string(0.5));
    EXPECT_EQ(footstepArgument, 2);
    Frames(10); // 3 s of playback in all
    // The fourth frame reaches 1.0 exactly, which is both the end of the first play and the start
    // of the second. The event at time 0 must fire there once, and not again in the next frame.
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "start@" + std::to_string(1.0)), 1);
    size_t starts = 0;
    size_t steps = 0;
    for (const std::string& entry : fired) {
        (entry.starts_with("start") ? starts : steps) += 1;
    }
    EXPECT_EQ(starts, 4u); // at 0, 1, 2 and 3, the fourth play's start, reached in the last frame
    EXPECT_EQ(steps, 3u);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 3.0f);

    // A long hitch passes several plays: each one's events fire.
    fired.clear();
    // Playback goes from 3 to 5: steps at 3.5 and 4.5, starts at 4 and 5. The start at 3 has fired
    // already and must not come back.
    animator.Advance(2.0f);
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(AnimatorTest, OneShotEventsFireOnceAndDestroyingTheObjectStopsTheRest) {
    LogCapture log;
    GameObject& dog = GameObject::Create("Dog");
    Animator& animator = dog.AddComponent<Animator>();
    ASSERT_TRUE(animator.LoadController("animators/Dog"));
    std::vector<std::string> fired;
    AnimationEvents& events = AnimationEvents::Of(dog);
    events.RegisterEvent("Whimper",
                         [&](const AnimationEvent& e) { fired.push_back("whimper " + e.stringParameter); });
    // Destroy only marks the dog, so the animator can still be used in the calls below, yet the
    // events due after this one must be dropped at once.
    events.RegisterEvent("DestroyDog", [&] {
        fired.push_back("destroy");
        GameObject::Destroy(&dog);
    });
    events.RegisterEvent("AfterDestroy", [&] { fired.push_back("after"); });
    // Empty receivers keep the missing-receiver warning away, as the test ends by expecting no
    // warnings.
    events.RegisterEvent("LoopStart", [] {});
    events.RegisterEvent("Footstep", [] {});

    animator.SetTrigger("died");
    animator.Advance(0.5f);
    EXPECT_EQ(StateOf(animator), "Die");
    EXPECT_EQ(fired, std::vector<std::string>{"whimper sad"});
    animator.Advance(0.5f); // reaches the end: DestroyDog, and nothing after it in the same frame
    animator.Advance(0.5f); // held at the end: nothing fires again
    EXPECT_EQ(fired, (std::vector<std::string>{"whimper sad", "destroy"}));
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 1.0f);
    // A tick of zero length carries out the pending destroy without playing anything on.
    engine.Tick(0.0);
    EXPECT_EQ(engine.ComponentCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

namespace {
// Has no behaviour of its own: the test below only needs owners with a LifeToken.
struct Listener final : engine::core::Component {};
} // namespace

TEST_F(AnimatorTest, HandlersOfGoneOwnersAreSkippedAndMissingReceiversWarnOnce) {
    LogCapture log;
    GameObject& dog = GameObject::Create("Dog");
    Animator& animator = dog.AddComponent<Animator>();
    ASSERT_TRUE(animator.LoadController("animators/Dog"));
    auto& destroyed = dog.AddComponent<Listener>();
    auto& unregistered = dog.AddComponent<Listener>();
    int destroyedCalls = 0;
    int unregisteredCalls = 0;
    int keptCalls = 0;
    AnimationEvents& events = AnimationEvents::Of(dog);
    events.RegisterEvent(
        "Footstep", [&] { ++destroyedCalls; }, destroyed.LifeToken());
    events.RegisterEvent(
        "Footstep", [&] { ++unregisteredCalls; }, unregistered.LifeToken());
    events.RegisterEvent("Footstep", [&] { ++keptCalls; });
    EXPECT_EQ(&AnimationEvents::Of(dog), &events);
    Frames(2);
    // Playback has reached 0.5, so Footstep has fired once for each of the three handlers.
    EXPECT_EQ(destroyedCalls + unregisteredCalls + keptCalls, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator on \"Dog\": animation event \"LoopStart\" of state "
                                                "\"Walk\" in animators/Dog.json has no receiver"));

    // Two ways for a handler to end: the first listener is destroyed without unregistering, the
    // second stays alive and is unregistered by its token. Both must be skipped when Footstep
    // comes again at 1.5, while the handler without an owner still runs.
    GameObject::Destroy(&destroyed);
    events.UnregisterEvents(unregistered.LifeToken());
    Frames(4);
    EXPECT_EQ(destroyedCalls, 1);
    EXPECT_EQ(unregisteredCalls, 1);
    EXPECT_EQ(keptCalls, 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u); // once, though LoopStart fired again
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndStateLengthIsTheClipAtItsOwnSpeed) {
    Animator& animator = Make("animators/Character");
    auto info = animator.GetCurrentStateInfo(0);
    EXPECT_EQ(info.name, "Idle");
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_EQ(animator.GetCurrentStateInfo(1).name, ""); // a single layer

    animator.SetSpeed(2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0.5f);
    // A negative speed holds the clip where it is instead of playing it backwards.
    animator.SetSpeed(-1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0.5f);

    // Hurt: a 0.5 s clip at state speed 0.5 takes 1 s. Setting the speed to length / time makes it take
    // that time instead, as obstacles do for their destroy animation.
    animator.SetSpeed(1.0f);
    animator.SetTrigger("hit");
    Frames(1);
    info = animator.GetCurrentStateInfo();
    EXPECT_EQ(info.name, "Hurt");
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    // Starts Hurt over, so the whole clip plays at the new speed. With a length of 1 and a wanted
    // time of 0.5 s the speed is 2, and two frames of 0.25 s reach exactly 1.0.
    animator.Play("Hurt");
    animator.SetSpeed(info.length / 0.5f);
    Frames(2);
    EXPECT_EQ(StateOf(animator), "Hurt");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 1.0f);
    Frames(1);
    EXPECT_EQ(StateOf(animator), "Idle");
}

TEST_F(AnimatorTest, GameTimeAnimatorsStopInAFrozenGame) {
    Animator& game = Make("animators/Character");
    Animator& real = Make("animators/Character");
    real.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(game.GetCurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(real.GetCurrentStateInfo().normalizedTime, 0.5f);
    // Put back because the scale belongs to Time and not to this test's objects.
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, FramesShowOnTheSpriteRenderer) {
    GameObject& dog = GameObject::Create("Dog");
    auto& renderer = dog.AddComponent<engine::render::SpriteRenderer>();
    Animator& animator = dog.AddComponent<Animator>();
    AnimationEvents::Of(dog).RegisterEvent("Footstep", [] {});
    AnimationEvents::Of(dog).RegisterEvent("LoopStart", [] {});
    ASSERT_TRUE(animator.LoadController("animators/Dog"));
    const auto frame0 = engine::render::Sprite::Load("Frame0");
    const auto frame1 = engine::render::Sprite::Load("Frame1");
    ASSERT_FALSE(frame0->IsPlaceholder());
    // If both names gave the same sprite, the comparisons below would pass without a frame ever
    // changing.
    ASSERT_NE(frame0, frame1);

    // Two frames share the 1 s clip, so each holds for half of it. The change is due exactly at
    // 0.5, and at 1.0 the loop is back at the first.
    const std::vector<std::pair<double, std::shared_ptr<const engine::render::Sprite>>> expected = {
        {0.0, frame0}, {0.25, frame0}, {0.5, frame1}, {0.75, frame1}, {1.0, frame0}, {1.5, frame1}};
    EXPECT_EQ(renderer.sprite, frame0); // shown as soon as the state starts
    double at = 0.0;
    for (const auto& [time, sprite] : expected) {
        SCOPED_TRACE(time);
        // The table holds playback times from the start, so only the difference to the last one is
        // played; the first step is zero.
        animator.Advance(static_cast<float>(time - at));
        at = time;
        EXPECT_EQ(renderer.sprite, sprite);
    }
}

TEST_F(AnimatorTest, FramesGoToTheRendererTheObjectHasNow) {
    GameObject& dog = GameObject::Create("Dog");
    AnimationEvents::Of(dog).RegisterEvent("Footstep", [] {});
    AnimationEvents::Of(dog).RegisterEvent("LoopStart", [] {});
    Animator& animator = dog.AddComponent<Animator>();
    ASSERT_TRUE(animator.LoadController("animators/Dog"));
    animator.Advance(0.25f); // no renderer yet
    auto& first = dog.AddComponent<engine::render::SpriteRenderer>();
    // The renderer was added after the animator, which has to find it by the time the frame at 0.5
    // is due.
    animator.Advance(0.25f);
    EXPECT_EQ(first.sprite, engine::render::Sprite::Load("Frame1"));

    GameObject::Destroy(&first); // gone at the end of the frame; its successor takes the frames at once
    auto& second = dog.AddComponent<engine::render::SpriteRenderer>();
    // This reaches 1.0 while the destroyed renderer is still waiting for the end of the frame; the
    // sprite must go to the second one.
    animator.Advance(0.5f);
    EXPECT_EQ(second.sprite, engine::render::Sprite::Load("Frame0"));
    // The tick removes the first renderer and plays to 1.25, still within the first frame. The
    // last step, to 1.75, shows that the second renderer goes on being served.
    engine.Tick(0.25);
    EXPECT_EQ(second.sprite, engine::render::Sprite::Load("Frame0"));
    animator.Advance(0.5f);
    EXPECT_EQ(second.sprite, engine::render::Sprite::Load("Frame1"));
}

TEST_F(AnimatorTest, BadControllersNameTheFileAndTheField) {
    // The message is searched for within the error text, so a case may give the file and the whole
    // field path or just a part of it.
    struct Case {
        const char* json;
        const char* message;
    };
    // Each document is well-formed JSON, so what gets refused is the controller it describes and
    // not the syntax. Indexes in the messages count from 0, and a duplicate name is reported at
    // its second place, pointing back to the first.
    const Case cases[] = {
        {R"([])", "animators/Bad.json: expected an object, got an array"},
        {R"({"states": []})", "animators/Bad.json: states: a controller needs at least one state"},
        {R"({"states": [{"length": 1}]})", "animators/Bad.json: states[0].name: missing"},
        {R"({"states": [{"name": "A"}]})", "states[0].length: missing"},
        {R"({"states": [{"name": "A", "length": "long"}]})",
         "animators/Bad.json: states[0].length: expected a number, got a string"},
        {R"({"states": [{"name": "A", "length": 0, "loop": true}]})",
         "states[0].length: a looping state needs"},
        {R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]})",
         "states[1].name: \"A\" is already states[0]"},
        {R"({"states": [{"name": "A", "length": 1, "speed": -1}]})", "states[0].speed: must not be negative"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "function": "F"}]}]})",
         "states[0].events[0].time: expected a time from 0 to the state's length 1, got 2"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.5}]}]})",
         "states[0].events[0].function: missing"},
        {R"({"states": [{"name": "A", "length": 1, "sprite": "X", "frames": ["Y"]}]})",
         "states[0].frames: give either sprite or frames"},
        {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "B", "exitTime": 1}]}]})",
         "animators/Bad.json: states[0].transitions[0].to: no state named \"B\""},
        {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A"}]}]})",
         "states[0].transitions[0]: a transition needs a condition or an exitTime"},
        {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "true"}]}]}]})",
         "states[0].transitions[0].conditions[0].parameter: no parameter named \"p\""},
        {R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "A", "length": 1,
             "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "greater", "threshold": 1}]}]}]})",
         "conditions[0].mode: a bool parameter takes true, false, got \"greater\""},
        {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A", "length": 1,
             "transitions": [{"to": "A", "conditions": [{"parameter": "n", "mode": "less"}]}]}]})",
         "conditions[0].threshold: missing"},
        {R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "A", "length": 1,
             "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "yes"}]}]}]})",
         "conditions[0].mode: expected one of true, false, greater, less, equals, notEqual, trigger, got "
         "\"yes\""},
        {R"({"parameters": [{"name": "p", "type": "text"}], "states": [{"name": "A", "length": 1}]})",
         "parameters[0].type: expected one of bool, int, float, trigger"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": 1.5}], "states": [{"name": "A", "length": 1}]})",
         "animators/Bad.json: parameters[0].default: expected an integer, got 1.5"},
        {R"({"parameters": [{"name": "p", "type": "bool", "default": 1}], "states": [{"name": "A", "length": 1}]})",
         "parameters[0].default: expected true or false, got 1"},
        {R"({"parameters": [{"name": "p", "type": "bool"}, {"name": "p", "type": "int"}], "states": [{"name": "A", "length": 1}]})",
         "parameters[1].name: \"p\" is already parameters[0]"},
        {R"({"defaultState": "B", "states": [{"name": "A", "length": 1}]})",
         "defaultState: no state named \"B\""},
        {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "exitTime": 1, "canTransitionToSelf": true}]}]})",
         "states[0].transitions[0].canTransitionToSelf: only transitions from any state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            AnimatorController::Parse(nlohmann::json::parse(c.json), "animators/Bad.json");
            // Reaching this line means the document was accepted; without it such a case would
            // pass unnoticed. An exception other than AssetError is not caught here and fails the
            // test too.
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(AnimatorTest, ABadFileIsLoggedAndTheAnimatorKeepsItsController) {
    LogCapture log;
    Animator& animator = Make("animators/Character");
    // Two different failures: a file that does not make a valid controller and one that is not
    // there. Both return false and log an error instead of throwing at the caller.
    EXPECT_FALSE(animator.LoadController("animators/Broken"));
    EXPECT_FALSE(animator.LoadController("animators/Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator on \"Character\": animators/Broken.json: "
                                              "states[0].transitions[0].to: no state named \"Run\""));
    EXPECT_TRUE(log.Lines().back().text.starts_with(
        "Animator on \"Character\": animators/Missing.json: file not found"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(StateOf(animator), "Idle");
    // The controller loaded first must still work, not merely keep its state, so one of its
    // transitions is taken.
    animator.SetBool("moving", true);
    Frames(1);
    EXPECT_EQ(StateOf(animator), "Walk");
}

TEST_F(AnimatorTest, ShippedControllersLoad) {
    // The fixture points the root at the test data, while this test is about the content the game
    // ships with.
    ContentPaths::ResetRoot();
    const auto folder = ContentPaths::Root() / "animators";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            SCOPED_TRACE(entry.path().string());
            std::shared_ptr<const AnimatorController> controller;
            // Ends the test at the first controller that does not load, since the loop below needs
            // one to look into. Load is given the name without its extension.
            ASSERT_NO_THROW(controller =
                                AnimatorController::Load("animators/" + entry.path().stem().string()));
            for (const auto& state : controller->States()) {
                for (const std::string& frame : state.frames) {
                    std::string error;
                    // TryLoad fills in a reason when it cannot load a sprite, so a misspelt frame
                    // name fails here with its cause.
                    EXPECT_NE(engine::render::SpriteLibrary::Shared().TryLoad(frame, error), nullptr)
                        << error;
                }
            }
        }
    }
}
