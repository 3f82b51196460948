// Damage, invulnerability, healing, death and the mouth.
#include "climber_fixture.h"

namespace handhold::test {
namespace {

// Sets health directly, applies damage or healing, and compares both the new value and what
// healthChanged reported. Full health is 120, and each report is the fraction of it that remains,
// collected in reports for the tests to read. Damage goes through DoDamage, where a negative
// amount heals; RestoreHealthPercent is a separate way to heal that also works after the run.
class Health : public ClimberFixture {
 protected:
  void SetUp() override {
    // The base set-up must run first, since the subscription below needs pc.
    ClimberFixture::SetUp();
    pc->healthChanged.Subscribe([this](float f) { reports.push_back(f); });
  }
  std::vector<float> reports;
};

TEST_F(Health, DamageAndHealingThroughDoDamage) {
  struct Case {
    float start;
    bool invulnerable;
    float damage;
    float after;
    bool reported;
  };
  // The last row shows the cap: 110 + 50 = 160 is cut to 120 and reported as 1.
  const Case cases[] = {
      {120, false, 20, 100, true},  {60, false, -20, 80, true},
      {60, true, -20, 80, true},     // invulnerability never blocks healing
      {60, true, 20, 60, false},     // but stops hurt altogether
      {110, false, -50, 120, true},  // healing stops at the maximum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " - " << c.damage);
    pc->currentHealth = c.start;
    pc->powerup_InvulnerabiityActive = c.invulnerable;
    // Clearing leaves only this case's report, so an ignored hit shows as an empty list.
    reports.clear();
    pc->DoDamage(c.damage);
    EXPECT_FLOAT_EQ(pc->currentHealth, c.after);
    if (c.reported) {
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_FLOAT_EQ(reports[0], c.after / 120);
    } else {
      EXPECT_TRUE(reports.empty());
    }
  }
  EXPECT_TRUE(gameManager->gameActive);
}

// 120 - 200 stops at 0 and ends the run. The later blow and the direct PlayerDead call then add
// neither a log line nor a report.
TEST_F(Health, AKillingBlowEndsTheRunOnce) {
  pc->DoDamage(200);
  EXPECT_EQ(pc->currentHealth, 0);
  EXPECT_FALSE(gameManager->gameActive);
  EXPECT_EQ(t.Log().Count("YOU ARE DEAD"), 1);
  pc->DoDamage(50);
  pc->PlayerDead();
  EXPECT_EQ(t.Log().Count("YOU ARE DEAD"), 1);
  EXPECT_EQ(reports, std::vector<float>{0.0f});
}

TEST_F(Health, DamageAfterTheRunIsIgnoredButHerbsStillHeal) {
  gameManager->gameActive = false;
  pc->currentHealth = 60;
  pc->DoDamage(10);
  // Healing by negative damage is refused too once the run is over, so the single report below
  // comes from the herb.
  pc->DoDamage(-10);
  EXPECT_EQ(pc->currentHealth, 60);
  // The share is of full health, not of what is left: 0.25 * 120 = 30, giving 90, which is
  // reported as 0.75.
  pc->RestoreHealthPercent(0.25f);
  EXPECT_FLOAT_EQ(pc->currentHealth, 90);
  EXPECT_EQ(reports, std::vector<float>{0.75f});
}

TEST_F(Health, TheMouthWorriesAtThreeQuartersAndHealingLeavesItSo) {
  // Headless, both mouths have no texture; tell them apart by size.
  pc->mouthHappy.size = {1, 1};
  pc->mouthWorried.size = {2, 2};
  const engine::Vec2 happy{1, 1}, worried{2, 2};
  struct Case {
    float health;  // after the hit
    engine::Vec2 mouth;
  };
  // The limit is 0.75 * 120 = 90 and counts as worried. The last case follows two worried ones, so
  // a hit can also bring the happy mouth back.
  for (const Case& c : {Case{91, happy}, Case{90, worried}, Case{10, worried}, Case{119, happy}}) {
    SCOPED_TRACE(c.health);
    pc->currentHealth = c.health + 1;
    pc->DoDamage(1);
    EXPECT_EQ(pc->mouth->size, c.mouth);
  }
  pc->currentHealth = 60;
  pc->DoDamage(1);
  // This fills health to 120 and the mouth still stays worried; the reset is what clears it.
  pc->RestoreHealthPercent(1);
  EXPECT_EQ(pc->mouth->size, worried);
  pc->ResetPlayer();
  EXPECT_EQ(pc->mouth->size, happy);
}

TEST_F(Health, RegenerationAddsThreePerSecondUpToFull) {
  pc->powerup_HealthRegenActive = true;
  pc->currentHealth = 100;
  t.StepSeconds(2);
  EXPECT_NEAR(pc->currentHealth, 106, 1e-3f);
  // At 0.05 per tick the missing 0.5 is filled in about ten ticks, and the rest of the second must
  // not go past 120.
  pc->currentHealth = 119.5f;
  t.StepSeconds(1);
  EXPECT_EQ(pc->currentHealth, 120);
  EXPECT_FLOAT_EQ(reports.back(), 1.0f);
}

}  // namespace
}  // namespace handhold::test
