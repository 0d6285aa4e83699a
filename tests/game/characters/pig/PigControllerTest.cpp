/*
 * Runs a pig through hits, death, revival, key carrying, bombs and movement input, and compares
 * what it reports with what the level, animator and camera show. The fixture turns pig events into
 * text in one shared list, so a test can check both which events came and in what order. Most
 * tests build a level, get a pig whose set-up events are already cleared, call it directly and
 * read the result at once. Anything that takes time, such as god mode, cooldowns, revival and the
 * destruction of objects, moves on only when the harness runs frames.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/pig/JoystickManager.h"
#include "game/level/camera/CameraShake.h"
#include "game/level/contents/Key.h"
#include "tests/game/characters/bombs/BombsFixture.h"

#include <string>
#include <vector>

using engine::math::Vector2;
using engine::math::Vector2Int;

namespace {

// Adds event recording and a few shortcuts to BombsTest. Handlers subscribed by Record hold a
// pointer to this fixture, so a recorded pig must not raise events after the fixture is gone.
class PigTest : public BombsTest {
protected:
    // Every pig event as text, in the order raised.
    void Record(PigController& pig) {
        // All handlers append to the same vector. That is what lets a test prove the order between
        // different events, not just within one.
        pig.HPChanged.Subscribe(
            [this](int hp) { events.push_back("HPChanged(" + std::to_string(hp) + ")"); });
        pig.TookDamage.Subscribe([this] { events.emplace_back("TookDamage"); });
        // The source is written as its enum number: the tests below expect 0 for Farmer and 1 for
        // Dog. Reordering DeathSource changes the expected texts.
        pig.Died.Subscribe([this](DeathSource source) {
            events.push_back("Died(" + std::to_string(static_cast<int>(source)) + ")");
        });
        pig.Revived.Subscribe([this] { events.emplace_back("Revived"); });
        pig.PickedUpKey.Subscribe([this] { events.emplace_back("PickedUpKey"); });
        pig.DroppedKey.Subscribe([this] { events.emplace_back("DroppedKey"); });
        pig.BombCooldown.Subscribe(
            [this](bool on) { events.push_back(on ? "Cooldown(on)" : "Cooldown(off)"); });
    }

    // Gives a pig that is initialised and recorded, with an empty event list. Tests that want to
    // see the events of Init itself call MakePig, Record and Init on their own instead.
    PigController& ReadyPig(Level& level, Vector2Int tile, const PigConfig& config) {
        PigController& pig = MakePig(level, tile);
        Record(pig);
        pig.Init(config, &level);
        // Init raises one HPChanged for each hit point and a Cooldown(off). Dropping them here
        // lets tests compare the list with only what they caused.
        events.clear();
        return pig;
    }

    // Both tests that watch the shake create this object before the pig, so it already exists when
    // the pig is initialised and hit.
    CameraShake& MakeCamera() {
        auto& object = engine::core::GameObject::Create("Main Camera");
        object.AddComponent<engine::render::Camera>();
        return object.AddComponent<CameraShake>();
    }

    // The component is dereferenced unchecked, so the pig's own object must carry an Animator; one
    // on a child would not be found.
    engine::anim::Animator& AnimatorOf(PigController& pig) {
        return *pig.GetGameObject().GetComponent<engine::anim::Animator>();
    }

    // Grows until a test clears it. Tests clear it between steps so that each comparison covers
    // one step.
    std::vector<std::string> events;
};

TEST_F(PigTest, InitFillsHitPointsOneByOneAndRegistersThePig) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& pig = MakePig(level, {2, 1});
    Record(pig);
    pig.Init(PigSettings(3), &level);
    // With 3 hit points the pig counts up 1, 2, 3 rather than jumping to 3, and the cooldown state
    // is announced last. Record had to come before Init for these to be caught.
    EXPECT_EQ(events,
              (std::vector<std::string>{"HPChanged(1)", "HPChanged(2)", "HPChanged(3)", "Cooldown(off)"}));
    EXPECT_EQ(PigController::Instance(), &pig);
    EXPECT_EQ(pig.GetPosition(), (Vector2Int{2, 1}));
    EXPECT_TRUE(level.GetGridManager()->TileHasObjectWithComponent<PigController>({2, 1}));
    EXPECT_FALSE(log.Contains(engine::core::LogLevel::Error, "Multiple pigs!"));

    // AddHP at full health does nothing.
    events.clear();
    // Health is 3 of 3 here, so neither the value nor the event list may change.
    pig.AddHP();
    EXPECT_EQ(pig.HP(), 3);
    EXPECT_TRUE(events.empty());
}

// The newest pig becomes the instance even though the first is still alive; the clash is only
// logged.
TEST_F(PigTest, SecondPigTakesOverWithAnError) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& first = MakePig(level, {1, 1});
    first.Init(PigSettings(), &level);
    PigController& second = MakePig(level, {3, 3});
    second.Init(PigSettings(), &level);
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "Multiple pigs!"));
    EXPECT_EQ(PigController::Instance(), &second);
    // Destroy takes effect at the end of a frame, hence the single frame. Afterwards the instance
    // is null: it does not fall back to the first pig, which still exists.
    engine::core::GameObject::Destroy(&second.GetGameObject());
    harness.RunFrames(1);
    EXPECT_EQ(PigController::Instance(), nullptr);
}

// Differs from the test above only in that the first pig is already marked for destruction when
// the second is initialised. That mark is enough to keep the error away.
TEST_F(PigTest, ThePigOfAnUnloadingSceneMakesWayWithoutAnError) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& first = MakePig(level, {1, 1});
    first.Init(PigSettings(), &level);
    engine::core::GameObject::Destroy(&first.GetGameObject()); // gone at the end of this frame
    PigController& second = MakePig(level, {3, 3});
    second.Init(PigSettings(), &level);
    EXPECT_FALSE(log.Contains(engine::core::LogLevel::Error, "Multiple pigs!"));
    // The first pig is really destroyed in this frame. Its clean-up must not clear the instance,
    // which by now points to the second pig.
    harness.RunFrames(1);
    EXPECT_EQ(PigController::Instance(), &second);
}

TEST_F(PigTest, PigWithoutPositionControllerWarnsAndGoesOn) {
    Level& level = MakeLevel(GridLevel(5, 5));
    // Built by hand because this pig must lack the PositionInGridController that the warning asks
    // for.
    auto& object = engine::core::GameObject::Create("Pig");
    object.AddComponent<PigMovement>();
    PigController& pig = object.AddComponent<PigController>();
    pig.Init(PigSettings(2), &level);
    EXPECT_TRUE(
        log.Contains(engine::core::LogLevel::Warning, "PigMovement should have a PositionInGridController."));
    // Full health shows that Init carried on past the warning and filled the hit points.
    EXPECT_EQ(pig.HP(), 2);
}

TEST_F(PigTest, NonFatalHitShakesStartsGodModeAndBlocksTheNextHit) {
    Level& level = MakeLevel(GridLevel(5, 5));
    CameraShake& shake = MakeCamera();
    PigController& pig = ReadyPig(level, {2, 2}, PigSettings(3, 2.0f));

    // Two points off three leaves one, so the hit is not fatal and the shake, the hpLost trigger
    // and god mode all follow within the same call.
    EXPECT_TRUE(pig.TakeDamage(DeathSource::Dog, 2));
    EXPECT_EQ(pig.HP(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"HPChanged(1)", "TookDamage"}));
    EXPECT_TRUE(shake.IsShaking());
    EXPECT_FLOAT_EQ(shake.ShakeAmount(), 0.5f); // medium
    EXPECT_TRUE(AnimatorOf(pig).IsTriggerSet("hpLost"));
    EXPECT_TRUE(pig.GodMode());
    EXPECT_TRUE(AnimatorOf(pig).GetBool("godMode"));

    events.clear();
    // God mode refuses a hit whatever its source or amount, zero included. A refused hit returns
    // false and raises no event.
    EXPECT_FALSE(pig.TakeDamage(DeathSource::Dog));
    EXPECT_FALSE(pig.TakeDamage(DeathSource::Farmer, 0));
    EXPECT_EQ(pig.HP(), 1);
    EXPECT_TRUE(events.empty());

    // Slightly longer than the 2 seconds of god mode, so the protection has surely run out when it
    // is checked.
    harness.RunFor(2.05);
    EXPECT_FALSE(pig.GodMode());
    EXPECT_FALSE(AnimatorOf(pig).GetBool("godMode"));
    // The amount is left out and the default takes the last remaining point, so this hit kills.
    EXPECT_TRUE(pig.TakeDamage(DeathSource::Dog));
    EXPECT_TRUE(pig.Dead());
}

TEST_F(PigTest, FatalHitDiesWithoutShakeOrGodMode) {
    Level& level = MakeLevel(GridLevel(5, 5));
    CameraShake& shake = MakeCamera();
    PigController& pig = ReadyPig(level, {2, 2}, PigSettings(1, 2.0f));

    EXPECT_TRUE(pig.TakeDamage(DeathSource::Farmer));
    // Died comes between HPChanged and TookDamage: a listener to TookDamage already sees a dead
    // pig. TookDamage is raised for fatal hits too.
    EXPECT_EQ(events, (std::vector<std::string>{"HPChanged(0)", "Died(0)", "TookDamage"}));
    EXPECT_TRUE(pig.Dead());
    EXPECT_FALSE(pig.GodMode());
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_FALSE(AnimatorOf(pig).IsTriggerSet("hpLost"));
    EXPECT_TRUE(AnimatorOf(pig).IsTriggerSet("died"));
    // Death takes the pig off its tile, so grid lookups no longer find it there.
    EXPECT_FALSE(level.GetGridManager()->TileHasObjectWithComponent<PigController>({2, 2}));
    EXPECT_FALSE(pig.TakeDamage(DeathSource::Dog));
}

// Runs once with god mode time and once without, since the end of a revival has to start the
// protection only in the first case.
TEST_F(PigTest, ReviveWaitsItsClipThenProtectsAndReturnsToTheGrid) {
    for (const float godModeTime : {2.0f, 0.0f}) {
        SCOPED_TRACE(godModeTime);
        Level& level = MakeLevel(GridLevel(5, 5));
        PigController& pig = ReadyPig(level, {1, 3}, PigSettings(1, godModeTime));
        pig.TakeDamage(DeathSource::Dog);
        // The dead pig gets a hit point back before Revive is called. The point alone does not
        // bring it to life; it counts as dead until the wait is over.
        pig.AddHP(1);
        bool deadWhenRevived = false;
        // Samples Dead from inside the event. The value true expected below means Revived is
        // raised before the dead flag is cleared, so listeners still see the old state.
        pig.Revived.Subscribe([&] { deadWhenRevived = pig.Dead(); });
        pig.Revive();
        EXPECT_TRUE(AnimatorOf(pig).IsTriggerSet("revived"));
        // Brackets the length of the wait: still dead after 2.0 seconds, alive after 2.1.
        harness.RunFor(2.0);
        EXPECT_TRUE(pig.Dead());
        harness.RunFor(0.1);
        EXPECT_FALSE(pig.Dead());
        EXPECT_TRUE(deadWhenRevived);
        EXPECT_TRUE(level.GetGridManager()->TileHasObjectWithComponent<PigController>({1, 3}));
        // Without god mode time the pig is open to hits at once.
        EXPECT_EQ(pig.GodMode(), godModeTime > 0.0f);
        // With 2 seconds of god mode the hit is refused; with 0 it lands. The expected result is
        // therefore the opposite of the check above.
        EXPECT_EQ(pig.TakeDamage(DeathSource::Dog), godModeTime <= 0.0f);
        // Both objects must be gone before the next pass builds its own pig and level. The Revived
        // handler also refers to a local of this pass, so the pig must not outlive it.
        engine::core::GameObject::Destroy(&pig.GetGameObject());
        engine::core::GameObject::Destroy(&level.GetGameObject());
        harness.RunFrames(1);
    }
}

TEST_F(PigTest, ZeroGodModeTimeNeverProtects) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& pig = ReadyPig(level, {2, 2}, PigSettings(3, 0.0f));
    // Two hits follow each other with no frame between them and both land, taking 3 hit points
    // down to 1.
    EXPECT_TRUE(pig.TakeDamage(DeathSource::Dog));
    EXPECT_FALSE(pig.GodMode());
    EXPECT_TRUE(pig.TakeDamage(DeathSource::Dog));
    EXPECT_EQ(pig.HP(), 1);
}

TEST_F(PigTest, KeyIsPickedUpOnContactAndDroppedWhereThePigDies) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& pig = ReadyPig(level, {1, 1}, PigSettings(1, 2.0f));
    auto& keyObject = engine::core::GameObject::Create("Key", &level.GetGameObject());
    keyObject.AddComponent<Key>().Init(&level, {1, 1});
    // The tests hand this collider to OnTriggerStay2D themselves, so contact does not depend on a
    // physics step or on real overlap.
    auto& keyCollider = keyObject.AddComponent<engine::physics::CircleCollider2D>();

    // God mode keeps the pig from taking it.
    pig.SetGodModeWithoutAnimation(true);
    pig.OnTriggerStay2D(keyCollider);
    EXPECT_FALSE(pig.PickedUpKeyNow());
    pig.SetGodModeWithoutAnimation(false);
    pig.OnTriggerStay2D(keyCollider);
    ASSERT_TRUE(pig.PickedUpKeyNow());
    // A carried key stays in existence but is inactive, which is how the same object can reappear
    // on death.
    EXPECT_FALSE(keyObject.ActiveSelf());
    EXPECT_TRUE(AnimatorOf(pig).IsTriggerSet("pickUpKey"));
    EXPECT_EQ(events, (std::vector<std::string>{"PickedUpKey"}));

    // The pig walks on to (3, 2) and dies there.
    const Vector2 there = level.GetGridManager()->GetTileCenter({3, 2});
    // Placed 0.3 right of and 0.2 below the tile centre on purpose. The key is later expected on
    // the centre itself, so dropping it at the pig's exact position would fail.
    pig.GetTransform().SetPosition({there.x + 0.3f, there.y - 0.2f, 0.0f});
    // No frame runs after the move, so the grid position is brought up to date by hand. Without
    // this the pig would still be registered on (1, 1).
    pig.GetPositionController()->ChangeCurrentPositionInGrid();
    events.clear();
    pig.TakeDamage(DeathSource::Dog);
    // The key is dropped before Died is raised, so whoever handles the death finds the key back in
    // the level.
    EXPECT_EQ(events, (std::vector<std::string>{"HPChanged(0)", "DroppedKey", "Died(1)", "TookDamage"}));
    EXPECT_TRUE(keyObject.ActiveSelf());
    EXPECT_FALSE(pig.PickedUpKeyNow());
    EXPECT_NEAR(keyObject.GetTransform().Position().x, there.x, 1e-5f);
    EXPECT_NEAR(keyObject.GetTransform().Position().y, there.y, 1e-5f);
    // The key's own grid entry has moved along with it: present on the tile of the death, gone
    // from the one where it started.
    EXPECT_TRUE(level.GetGridManager()->TileHasObjectWithComponent<Key>({3, 2}));
    EXPECT_FALSE(level.GetGridManager()->TileHasObjectWithComponent<Key>({1, 1}));

    // A dead pig takes nothing.
    pig.OnTriggerStay2D(keyCollider);
    EXPECT_FALSE(pig.PickedUpKeyNow());
}

TEST_F(PigTest, ConsumingTheKeyDestroysIt) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& pig = ReadyPig(level, {1, 1}, PigSettings());
    auto& keyObject = engine::core::GameObject::Create("Key", &level.GetGameObject());
    keyObject.AddComponent<Key>().Init(&level, {1, 1});
    // A weak reference does not keep the key alive and reads null once it is destroyed, so it can
    // be asked after the object is gone.
    engine::core::WeakRef<engine::core::GameObject> key(&keyObject);
    // Picks the key up directly, without the collider and the checks that go with contact.
    pig.PickUpKey(&keyObject);
    events.clear();
    pig.ConsumeKey();
    // Using up the key raises the same DroppedKey event as dropping it on death. The event alone
    // does not tell the two apart.
    EXPECT_EQ(events, (std::vector<std::string>{"DroppedKey"}));
    harness.RunFrames(1);
    EXPECT_EQ(key.Get(), nullptr);
    EXPECT_EQ(pig.CarriedKey(), nullptr);
}

TEST_F(PigTest, BombCooldownAllowsOneBombAndRunsEvenWhenRefused) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigConfig config = PigSettings(3, 2.0f, 1.0f);
    // At 5 seconds the first phase outlasts the 1 second cooldown, so the tile is still taken when
    // the third bomb is tried.
    config.bombConfig.firstPhaseTime = 5.0f; // the bomb is still there after the cooldown
    PigController& pig = ReadyPig(level, {2, 2}, config);
    pig.GetBombSpawnManager()->bombPrefab = BombTemplate();
    int spawned = 0;
    pig.GetBombSpawnManager()->BombSpawned.Subscribe([&](Vector2Int) { ++spawned; });

    pig.SpawnBomb();
    // Falls within the cooldown of the first call: no bomb, and no second Cooldown(on) either.
    pig.SpawnBomb();
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Cooldown(on)"}));
    harness.RunFor(1.05);
    EXPECT_FALSE(pig.OnCooldown());
    EXPECT_EQ(events, (std::vector<std::string>{"Cooldown(on)", "Cooldown(off)"}));

    // The tile holds a bomb: refused, yet the cooldown starts.
    events.clear();
    // The cooldown is over, so this call gets as far as the occupied tile. The count stays at 1,
    // while the cooldown starts as if a bomb had been placed.
    pig.SpawnBomb();
    EXPECT_EQ(spawned, 1);
    EXPECT_TRUE(pig.OnCooldown());
    EXPECT_EQ(events, (std::vector<std::string>{"Cooldown(on)"}));
}

TEST_F(PigTest, PlaceBombKeyAndButtonPlantOnlyWhileThePigIsInControl) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& pig = ReadyPig(level, {2, 2}, PigSettings(3, 2.0f, 0.1f));
    pig.GetBombSpawnManager()->bombPrefab = BombTemplate();
    int spawned = 0;
    pig.GetBombSpawnManager()->BombSpawned.Subscribe([&](Vector2Int) { ++spawned; });

    harness.Script().PressKey(engine::input::KeyCode::Space);
    // The scripted key press reaches the pig only when a frame runs.
    harness.RunFrames(1);
    EXPECT_EQ(spawned, 1);
    harness.Script().ReleaseKey(engine::input::KeyCode::Space);
    // Twice the 0.1 second cooldown, so the button press below is not held back by the bomb from
    // the key.
    harness.RunFor(0.2);

    auto& buttonObject = engine::core::GameObject::Create("PlaceBomb");
    auto& button = buttonObject.AddComponent<engine::ui::Button>();
    pig.SetPlaceBombButton(&button);
    // The first tile may still hold its bomb, which would refuse another. The pig moves to a
    // different one, and two frames let its grid position follow.
    pig.GetTransform().SetPosition({3.5f, 2.5f, 0.0f});
    harness.RunFrames(2);
    button.Press();
    EXPECT_EQ(spawned, 2);
    harness.RunFor(0.2);

    pig.SetEnabled(false);
    button.Press();
    EXPECT_EQ(spawned, 2);
}

TEST_F(PigTest, PigOnItsOwnBombLosesOneHitPoint) {
    Level& level = MakeLevel(GridLevel(5, 5));
    PigController& pig = ReadyPig(level, {2, 2}, PigSettings(3, 2.0f));
    pig.GetBombSpawnManager()->bombPrefab = BombTemplate();
    pig.SpawnBomb();
    // Long enough for the bomb to go off under the pig. Exactly one point is lost, and god mode
    // from that hit is still running at the end.
    harness.RunFor(2.1);
    EXPECT_EQ(pig.HP(), 2);
    EXPECT_TRUE(pig.GodMode());
}

// Input: the stick wins over the keys; a tie goes along the slanted column.
TEST_F(PigTest, InputBranchesFollowTheGridAxes) {
    // The last argument slants the columns: going up by 1 moves 0.2 sideways. The tangent read
    // from the movement must match it.
    Level& level = MakeLevel(GridLevel(5, 5, 0.2f));
    auto& hud = engine::core::GameObject::Create("Joystick");
    JoystickManager& joystickManager = hud.AddComponent<JoystickManager>();
    PigController& pig = MakePig(level, {2, 2});
    pig.Init(PigSettings(), &level);
    PigMovement& movement = *pig.GetMovement();
    ASSERT_EQ(movement.GetJoystickManager(), &joystickManager);
    EXPECT_NEAR(movement.AngleOfSlopeTangent(), 0.2f, 1e-5f);
    engine::input::OnScreenJoystick& stick = *joystickManager.joystick;
    // With a range of 100 pixels a drag of 30 pixels becomes 0.3, which makes the expected values
    // below easy to follow.
    stick.handleRange = 100.0f;
    stick.followsPointer = false;

    // One drag of the stick and the direction it should give. Screen y points down, so a negative
    // y drag means up.
    struct Case {
        Vector2 drag; // handle offset in screen pixels, y down
        Vector2 expected;
    };
    // In the first case x and y are both 0.3, so the column wins: y is 0.3 and x is 0.3 * 0.2 =
    // 0.06. In the second, 31 beats 30 and the vertical part is dropped. In the third, y is -0.5
    // and x is -0.5 * 0.2 = -0.1; the sideways drag of its own adds nothing.
    const Case cases[] = {
        {{30.0f, -30.0f}, {0.3f * 0.2f, 0.3f}}, // a tie: along the column
        {{31.0f, -30.0f}, {0.31f, 0.0f}},       // more sideways: along the row
        {{-10.0f, 50.0f}, {-0.5f * 0.2f, -0.5f}},
    };
    for (const Case& c : cases) {
        stick.Press({200.0f, 200.0f});
        stick.Drag(Vector2{200.0f, 200.0f} + c.drag);
        const Vector2 direction = movement.CalculateDirection();
        EXPECT_NEAR(direction.x, c.expected.x, 1e-5f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(direction.y, c.expected.y, 1e-5f) << c.drag.x << "," << c.drag.y;
    }

    // Released stick: the keys, right and up at once, go along the column.
    joystickManager.ResetJoystickDirection();
    EXPECT_EQ(joystickManager.Direction(), Vector2{});
    harness.Script().PressKey(engine::input::KeyCode::RightArrow);
    harness.Script().PressKey(engine::input::KeyCode::UpArrow);
    harness.RunFrames(1);
    // The keys give full strength: 1 along the column, plus 1 * 0.2 sideways. The result is not
    // scaled back to length 1.
    Vector2 direction = movement.CalculateDirection();
    EXPECT_NEAR(direction.x, 0.2f, 1e-5f);
    EXPECT_NEAR(direction.y, 1.0f, 1e-5f);
    harness.Script().ReleaseKey(engine::input::KeyCode::UpArrow);
    harness.RunFrames(1);
    direction = movement.CalculateDirection();
    // With only the right key left the pig follows the row, which has no slant, so y is exactly 0.
    EXPECT_EQ(direction, (Vector2{1.0f, 0.0f}));

    // No input at all: standing still.
    harness.Script().ReleaseKey(engine::input::KeyCode::RightArrow);
    harness.RunFrames(1);
    EXPECT_EQ(movement.CalculateDirection(), Vector2{});
}

TEST_F(PigTest, JoystickIsDrawnWhereTheThumbGoesDown) {
    auto& hud = engine::core::GameObject::Create("Joystick");
    JoystickManager& joystickManager = hud.AddComponent<JoystickManager>();
    engine::input::OnScreenJoystick& stick = *joystickManager.joystick;
    harness.RunFrames(1);
    EXPECT_FALSE(joystickManager.BaseImage()->GetGameObject().ActiveSelf());

    // Down and move are given in separate frames, so the stick first settles at the touch point
    // and then sees the thumb travel 50 pixels to the right.
    harness.Script().PointerDown({300.0f, 400.0f});
    harness.RunFrames(1);
    harness.Script().PointerMove({350.0f, 400.0f});
    harness.RunFrames(1);
    ASSERT_TRUE(stick.Held());
    EXPECT_GT(joystickManager.Direction().x, 0.0f);
    EXPECT_TRUE(joystickManager.BaseImage()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(joystickManager.HandleImage()->GetGameObject().ActiveSelf());
    const auto& base = engine::ui::RectTransform::Of(joystickManager.BaseImage()->GetGameObject());
    const auto& handle = engine::ui::RectTransform::Of(joystickManager.HandleImage()->GetGameObject());
    // The drag was purely horizontal: the handle must sit to the right of the base and at the same
    // height.
    EXPECT_GT(handle.anchoredPosition.x, base.anchoredPosition.x);
    EXPECT_NEAR(handle.anchoredPosition.y, base.anchoredPosition.y, 1e-3f);

    // Resetting lets go of the stick and hides its image at once, with no frame in between and the
    // pointer still down.
    joystickManager.ResetJoystickDirection();
    EXPECT_EQ(joystickManager.Direction(), Vector2{});
    EXPECT_FALSE(stick.Held());
    EXPECT_FALSE(joystickManager.BaseImage()->GetGameObject().ActiveSelf());
}

} // namespace
