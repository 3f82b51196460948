// What the mountain's hazards and pickups do to the climber: each acts once on contact, bursts
// (in its colour for herbs and powerups), sounds and shrinks away in 0.2 s; damage, gravity and
// herb strength follow the difficulty in the endless climb; birds fly across; powerups take
// their colour pair and duration and turn their rings.
#include <cmath>
#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "mountain/bird.h"
#include "mountain/burst_effect.h"
#include "mountain/damaging_object.h"
#include "mountain/herb.h"
#include "mountain/html_colour.h"
#include "mountain/powerup.h"
#include "mountain/powerup_timer.h"
#include "spawn_fixture.h"

namespace handhold {
namespace {

using ContactTest = test::SpawnFixture;

// Spawns a template without a parent. The null check is an EXPECT because gtest's ASSERT macros
// need a function that returns void.
engine::SceneObject& Make(engine::Engine& e, engine::TemplateHandle handle, engine::Vec3 at) {
  engine::SceneObject* object = e.Instantiate(handle, nullptr, at);
  EXPECT_NE(object, nullptr);
  return *object;
}

// Takes each row through the same steps: make the object, set the starting value, touch twice,
// check the effect, then follow the shrink tick by tick. Collided is called directly, so physics
// has no part in the count. The rows share one climber and one manager, which is why a row
// switches off the flags it switched on.
TEST_F(ContactTest, EveryHazardAndPickupActsOnceBurstsAndShrinksAwayInAFifthOfASecond) {
  struct Case {
    const char* what;
    std::function<engine::SceneObject&()> make;
    std::function<void()> before;
    std::function<void()> check;  // after two contacts
    std::optional<engine::Color> burstColour;
  };
  // In this mode damage stays at 10 and herbs restore 0.4 whatever the difficulty, so the rows can
  // use fixed numbers: 120 - 10 = 110 for a hit.
  Begin(GameMode::FixedHeight);
  engine::Engine& e = t.GetEngine();
  const engine::Vec3 at{20, 50, 0};
  const Case cases[] = {
      {"rock", [&]() -> engine::SceneObject& { return Make(e, templates.rock, at); },
       [&] { pc->currentHealth = 120; }, [&] { EXPECT_FLOAT_EQ(pc->currentHealth, 110); },
       std::nullopt},
      {"rock on an invulnerable climber",
       [&]() -> engine::SceneObject& { return Make(e, templates.rock, at); },
       [&] {
         pc->currentHealth = 120;
         pc->powerup_InvulnerabiityActive = true;
       },
       [&] {
         EXPECT_FLOAT_EQ(pc->currentHealth, 120);
         pc->powerup_InvulnerabiityActive = false;
       },
       std::nullopt},
      {"bird", [&]() -> engine::SceneObject& { return Make(e, templates.bird, at); },
       [&] { pc->currentHealth = 120; }, [&] { EXPECT_FLOAT_EQ(pc->currentHealth, 110); },
       std::nullopt},
      {"coin", [&]() -> engine::SceneObject& { return Make(e, templates.coin, at); },
       [&] { gm->coinsCollectedFromPickups = 0; },
       [&] { EXPECT_EQ(gm->coinsCollectedFromPickups, 1); }, std::nullopt},
      {"coin during CoinBoost",
       [&]() -> engine::SceneObject& { return Make(e, templates.coin, at); },
       [&] {
         gm->coinsCollectedFromPickups = 0;
         Coin::powerup_CoinBoostActive = true;
       },
       [&] {
         // A boosted coin counts as 3, so a coin that acted on both contacts would give 6.
         EXPECT_EQ(gm->coinsCollectedFromPickups, 3);
         // The flag is static and outlives this row and this test, so it has to be put back by
         // hand.
         Coin::powerup_CoinBoostActive = false;
       },
       std::nullopt},
      {"stamina herb",
       [&]() -> engine::SceneObject& {
         engine::SceneObject& herb = Make(e, templates.herb, at);
         // True makes it a stamina herb. It restores 0.4 of the full bar: 10 + 0.4 * 100 = 50, and
         // a second helping would show as 90.
         herb.GetComponent<Herb>()->Init(true);
         return herb;
       },
       [&] { pc->currentStamina = 10; }, [&] { EXPECT_FLOAT_EQ(pc->currentStamina, 50); },
       Herb::kStaminaColour},
      {"health herb",
       [&]() -> engine::SceneObject& {
         engine::SceneObject& herb = Make(e, templates.herb, at);
         // False makes it a health herb, with the same share of a larger bar: 50 + 0.4 * 120 = 98.
         herb.GetComponent<Herb>()->Init(false);
         return herb;
       },
       [&] { pc->currentHealth = 50; }, [&] { EXPECT_FLOAT_EQ(pc->currentHealth, 98); },
       Herb::kHealthColour},
      {"powerup",
       [&]() -> engine::SceneObject& {
         engine::SceneObject& pickup = Make(e, templates.powerup, at);
         pickup.GetComponent<Powerup>()->Init(PowerupType::Invulnerability);
         return pickup;
       },
       [] {},
       [&] {
         const PowerupTimer& timer = *gm->powerupTimers.at(PowerupType::Invulnerability);
         EXPECT_TRUE(timer.IsTimerActive());
         EXPECT_FLOAT_EQ(timer.Duration, 5) << "once, not 10";
         EXPECT_TRUE(pc->powerup_InvulnerabiityActive);
         gm->PowerupTimerComplete(PowerupType::Invulnerability);
       },
       ParseHtmlColour("#F11EFF")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneObject& object = c.make();
    const engine::Ref<engine::SceneObject> ref(object);
    auto* target = object.GetComponent<DespawningPickup>();
    ASSERT_NE(target, nullptr);
    c.before();
    target->Collided(*pc);
    target->Collided(*pc);  // a second contact, as when body and hand touch in one step
    c.check();
    EXPECT_FALSE(target->myCollider->Enabled());
    EXPECT_TRUE(target->despawning);

    t.Step();
    const auto bursts = e.FindComponents<BurstEffect>();
    // Exactly one: the second contact must not burst again, and the previous row's burst must be
    // gone by now.
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->GetTransform().Position(), at);
    if (c.burstColour) {
      const engine::ParticleSystem& particles = *bursts[0]->particles;
      EXPECT_EQ(particles.settings.startColor, *c.burstColour);
    }

    // With the step above this makes 6 ticks, 0.1 s of the 0.2 s at 60 ticks a second. The band
    // lies above one half, so a straight-line shrink from 1 to 0 would fail it.
    t.Step(5);
    const float halfway = object.GetTransform().LocalScale().x;
    EXPECT_GT(halfway, 0.55f);
    EXPECT_LT(halfway, 0.75f);
    // Tick 12, exactly 0.2 s: the object must still exist here. Two more ticks, up to 14, must see
    // it gone.
    t.Step(6);
    ASSERT_TRUE(ref) << "still shrinking at 0.2 s";
    t.Step(2);
    EXPECT_FALSE(ref) << "gone on the frame after the shrink";
    t.StepSeconds(1);
    EXPECT_TRUE(e.FindComponents<BurstEffect>().empty()) << "the burst removes itself";
  }
}

// Here the hit comes out of the physics step, not from a direct call. Health is refilled for each
// row, and the half second after the first damage outlasts the 0.2 s shrink, so a repeated hit
// would show as less than 110.
TEST_F(ContactTest, FallingRocksAndFlyingBirdsHurtTheClimberOnceThroughPhysics) {
  struct Case {
    const char* what;
    bool bird;
    // A bird picks its direction from the sign of its x, so these offsets send it towards a
    // climber standing near x = 0. At 5 units a second it needs about a second at most.
    engine::Vec3 offset;  // from the climber
  };
  const Case cases[] = {
      {"a rock dropped over the climber", false, {0, 4, 0}},
      {"a bird entering from the left", true, {-5, 0.5f, 0}},
      {"a bird entering from the right", true, {5, 0.5f, 0}},
  };
  Begin(GameMode::FixedHeight);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pc->currentHealth = 120;
    const engine::Vec3 at = pc->GetTransform().Position() + c.offset;
    engine::SceneObject& hazard = Make(t.GetEngine(), c.bird ? templates.bird : templates.rock, at);
    const engine::Ref<engine::SceneObject> ref(hazard);
    ASSERT_TRUE(t.StepUntil([&] { return pc->currentHealth < 120; }, 120));
    t.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(pc->currentHealth, 110);
    EXPECT_FALSE(ref);
  }
}

TEST_F(ContactTest, DamageGravityAndHerbStrengthFollowTheDifficultyInTheEndlessClimb) {
  // The expected values grow with d - 1, the difficulty above 1. Damage is 10 * (1 + (d - 1) / 3),
  // so 4 gives 20. Gravity is 0.7 * (1 + (d - 1) / 10) held at 2.5, so 40 gives 2.5 and not 3.43.
  // Herbs restore 0.4 / (1 + (d - 1) / 10). The other modes stay at the values for 1.
  struct Case {
    GameMode mode;
    float difficulty;
    float damage, gravity, herbRestore;
  };
  const Case cases[] = {
      {GameMode::Infinite, 1, 10, 0.7f, 0.4f},
      {GameMode::Infinite, 4, 20, 0.7f * 1.3f, 0.4f / 1.3f},
      {GameMode::Infinite, 21, 10 * (1 + 20.0f / 3), 2.1f, 0.4f / 3},
      {GameMode::Infinite, 40, 140, 2.5f, 0.4f / 4.9f},  // the fall is capped
      {GameMode::FixedHeight, 4, 10, 0.7f, 0.4f},
      {GameMode::Tutorial, 4, 10, 0.7f, 0.4f},
  };
  Begin(GameMode::Infinite);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << GameModeName(c.mode) << " d" << c.difficulty);
    // Mode and difficulty must be set before the spawn: the checks follow Make without a step, so
    // the objects take their values as they are created.
    main->currentGameMode = c.mode;
    GameManager::difficultyLevel = c.difficulty;
    engine::SceneObject& rock = Make(t.GetEngine(), templates.rock, {20, 0, 0});
    EXPECT_FLOAT_EQ(rock.GetComponent<DamagingObject>()->damageToDeal, c.damage);
    EXPECT_FLOAT_EQ(rock.GetComponent<engine::RigidBody>()->GravityScale(), c.gravity);
    engine::SceneObject& bird = Make(t.GetEngine(), templates.bird, {20, 0, 0});
    EXPECT_FLOAT_EQ(bird.GetComponent<DamagingObject>()->damageToDeal, c.damage);
    engine::SceneObject& herb = Make(t.GetEngine(), templates.herb, {20, 0, 0});
    EXPECT_FLOAT_EQ(herb.GetComponent<Herb>()->restorePercent, c.herbRestore);
    for (engine::SceneObject* o : {&rock, &bird, &herb}) t.GetEngine().Destroy(*o);
    t.Step();
  }
}

TEST_F(ContactTest, BirdsFlyAwayFromTheSideTheyEnterMirroredWhenFlyingRight) {
  struct Case {
    float x;
    bool flyLeft;
  };
  // The centre counts as the left side: x = 0 flies right, x = 0.5 flies left.
  const Case cases[] = {{9, true}, {0.5f, true}, {0, false}, {-9, false}};
  Begin(GameMode::Infinite);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    engine::SceneObject& object = Make(t.GetEngine(), templates.bird, {c.x, 40, 0});
    t.Step(60);  // a second of flight, from the first tick on
    const Bird& bird = *object.GetComponent<Bird>();
    EXPECT_EQ(bird.flyLeft, c.flyLeft);
    EXPECT_EQ(bird.spriteRenderer->flipX, !c.flyLeft);
    // The tolerance is tighter than one tick of flight, 5 / 60 = 0.083, so a bird that lost its
    // first tick would fail.
    EXPECT_NEAR(object.GetTransform().Position().x, c.x + (c.flyLeft ? -5 : 5), 0.01f);
    EXPECT_EQ(object.GetTransform().Position().y, 40);
    t.GetEngine().Destroy(object);
  }
}

TEST_F(ContactTest, PowerupsTakeTheirColourPairAndDurationAndTurnTheirRings) {
  struct Case {
    PowerupType type;
    const char* outer;
    const char* inner;
    float duration;
  };
  const Case cases[] = {
      {PowerupType::StaminaRegen, "#FFD71E", "#EEAD1C", 10},
      {PowerupType::HealthRegen, "#3DFF1E", "#3FB42C", 10},
      {PowerupType::Invulnerability, "#F11EFF", "#FFDE2D", 5},
      {PowerupType::FlingSpeedBoost, "#1E8FFF", "#84CEFF", 5},
      {PowerupType::FlingCooldownReduce, "#1EFFF1", "#2CB2BE", 10},
      {PowerupType::ReduceObstacles, "#B92424", "#FF4040", 10},
      {PowerupType::CoinBoost, "#B0E749", "#00FFD4", 20},
      {PowerupType::CoinRain, "#00FFD4", "#B0E749", 5},
      {static_cast<PowerupType>(8), "#FFFFFF", "#FFFFFF", 7},  // keeps the duration it had
  };
  Begin(GameMode::Infinite);
  for (const Case& c : cases) {
    SCOPED_TRACE(PowerupTypeName(c.type));
    engine::SceneObject& object = Make(t.GetEngine(), templates.powerup, {20, 0, 0});
    Powerup& powerup = *object.GetComponent<Powerup>();
    // A value none of the known types uses, so the last row can show that an unknown type leaves
    // the duration alone.
    powerup.duration = 7;
    powerup.Init(c.type);
    EXPECT_EQ(powerup.outerSprite->color, *ParseHtmlColour(c.outer));
    EXPECT_EQ(powerup.innerSprite->color, *ParseHtmlColour(c.inner));
    EXPECT_EQ(powerup.innererSprite->color, *ParseHtmlColour(c.inner));
    EXPECT_EQ(powerup.duration, c.duration);
    t.GetEngine().Destroy(object);
  }
  // Two hex digits a channel, over 255: D7 is 215 and 1E is 30, with full opacity added. A missing
  // #, a wrong length or a non-hex digit gives an empty result instead.
  EXPECT_EQ(*ParseHtmlColour("#FFD71E"), (engine::Color{1, 215 / 255.0f, 30 / 255.0f, 1}));
  EXPECT_FALSE(ParseHtmlColour("FFD71E"));
  EXPECT_FALSE(ParseHtmlColour("#FFD7"));
  EXPECT_FALSE(ParseHtmlColour("#FFD7ZZ"));

  engine::SceneObject& object = Make(t.GetEngine(), templates.powerup, {20, 0, 0});
  const Powerup& powerup = *object.GetComponent<Powerup>();
  // The rings turn without Init: 30, -60 and -30 in half a second mean 60, -120 and -60 a second,
  // the inner ring twice as fast as the other two.
  t.Step(30);  // half a second
  EXPECT_NEAR(powerup.outerSprite->GetTransform().LocalRotation(), 30, 0.01f);
  EXPECT_NEAR(powerup.innerSprite->GetTransform().LocalRotation(), -60, 0.01f);
  EXPECT_NEAR(powerup.innererSprite->GetTransform().LocalRotation(), -30, 0.01f);
}

}  // namespace
}  // namespace handhold
