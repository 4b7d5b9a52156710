// The damage rule, the deferred death, the die event and the loot rule, on real invaders and Guards.
#include <memory>
#include <vector>

#include "tests/game_support/battle_fixture.h"
#include "game/battlefield/coins_effect_manager.h"
#include "game/battlefield/modifier.h"
#include "game/services/audio_manager.h"

namespace battle::test {
namespace {

using Source = game::Killable::DammageSource;

// Damage and death are two steps here: TakeDamage lowers the life at once, while the death itself
// waits for the late step of a frame, which Run supplies. ForceKill skips the wait and finishes
// the death inside the call.
class DamageTest : public BattleTest {
 protected:
  // Far from anything, so nothing fights it.
  game::Unit& Footman() { return SpawnInvader("Footman", {100, 0, 100}); }
};

TEST_F(DamageTest, TwoBlowsInOneFrameCauseOneDeathInTheLateStep) {
  game::Unit& unit = Footman();
  int deaths = 0;
  unit.OnDieEvent.Subscribe([&](game::Killable&) { ++deaths; });
  // Life goes 3, 1, -2. The second blow lands because the first leaves the unit alive, and the
  // negative value stays until the late step sets it to 0. The three further frames at the end
  // show that a processed death is not processed again.
  unit.currentLife = 3;
  EXPECT_TRUE(unit.TakeDamage(2, Source::Player));
  EXPECT_TRUE(unit.TakeDamage(3, Source::Player));
  EXPECT_EQ(unit.currentLife, -2);
  EXPECT_TRUE(unit.IsAlive);
  EXPECT_EQ(deaths, 0);
  Run(1);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(unit.IsAlive);
  EXPECT_EQ(unit.currentLife, 0);
  Run(3);
  EXPECT_EQ(deaths, 1);
}

TEST_F(DamageTest, DuringABattleTheDeadAndTheShieldedRefuseDamage) {
  game::Unit& unit = Footman();
  const int full = unit.currentLife;

  unit.IsKillable = false;
  EXPECT_FALSE(unit.TakeDamage(5, Source::Player));
  unit.IsKillable = true;

  auto shield = std::make_shared<game::UnvulnerableModifier>();
  unit.AddModifier(shield);
  EXPECT_FALSE(unit.TakeDamage(5, Source::Unit));
  // The shielded blow carried Unit, the same value as the default, so this check is really about
  // the Player blow refused while IsKillable was false: had that one been recorded, the source
  // would read Player here.
  EXPECT_EQ(unit.LastDammageSource(), Source::Unit) << "the spawn default, untouched by a refused blow";
  unit.RemoveModifier(shield);
  EXPECT_EQ(unit.currentLife, full);

  EXPECT_TRUE(unit.TakeDamage(5, Source::Player));
  EXPECT_EQ(unit.LastDammageSource(), Source::Player);
  unit.ForceKill();
  EXPECT_FALSE(unit.TakeDamage(5, Source::Player));
}

TEST_F(DamageTest, OutsideABattleDamageReachesEverythingAndKillIgnoresModifiers) {
  for (game::GameState state : {game::GameState::GAME_OVER, game::GameState::HIDLE}) {
    // The previous pass left the state outside a battle, so it goes back to PLAY before the next
    // spawn.
    game::GameManager::State() = game::GameState::PLAY;
    game::Unit& unit = Footman();
    unit.IsKillable = false;
    unit.AddModifier(std::make_shared<game::UnvulnerableModifier>());
    game::GameManager::State() = state;
    EXPECT_FALSE(unit.TakeDamage(5, Source::Player)) << "the modifiers still turn the blow away";
    // Kill gets past both the modifier and IsKillable and sets the life to 0, whereas TakeDamage
    // was stopped by the modifier alone. Once the modifiers are cleared, the later blow of 5 takes
    // the life from 0 to -5, as nothing clamps it at that point.
    EXPECT_TRUE(unit.Kill(Source::Player));
    EXPECT_EQ(unit.currentLife, 0);
    unit.ForceKill();
    unit.Modifiers.clear();
    EXPECT_TRUE(unit.TakeDamage(5, Source::Player)) << "dead and unkillable, yet hit outside a battle";
    EXPECT_EQ(unit.currentLife, -5);
  }
}

TEST_F(DamageTest, TheDieEventSeesLifeZeroWhileStillAliveAndForceKillRunsItToo) {
  game::Unit& unit = Footman();
  std::vector<std::pair<int, bool>> seen;
  unit.OnDieEvent.Subscribe([&](game::Killable& k) { seen.emplace_back(k.currentLife, k.IsAlive); });
  // Four points more than the unit has, so its life is -4 until the late step. The recorded pair
  // (0, true) proves the order inside the death: life is set to 0, then the event runs, then
  // IsAlive turns false. A subscriber may therefore still treat the unit as alive.
  unit.TakeDamage(unit.currentLife + 4, Source::Player);
  Run(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], std::make_pair(0, true));
  EXPECT_FALSE(unit.IsAlive);

  game::Unit& forced = Footman();
  int forcedDeaths = 0;
  forced.OnDieEvent.Subscribe([&](game::Killable&) { ++forcedDeaths; });
  forced.ForceKill();
  EXPECT_EQ(forcedDeaths, 1);
  EXPECT_FALSE(forced.IsAlive);
}

TEST_F(DamageTest, HealingStopsAtFullLifeAndNeverRevives) {
  game::Guard& guard = PlaceGuard("Guard", {0, 0, 0});
  // The Guard is already at full life, so an uncapped heal would show up as 50 too many.
  guard.Heal(50);
  EXPECT_EQ(guard.currentLife, guard.MaximumLife());
  guard.ForceKill();
  guard.Heal(10);
  EXPECT_FALSE(guard.IsAlive);
}

// The player's tally as a stand-in: gold grows by the loot times a potion of 1.5.
struct Tally {
  double golds = 0;
  int credits = 0;
};

TEST_F(DamageTest, LootIsCreditedOnlyDuringABattleWithItsCoinBurst) {
  engine::GameObject& coinsObject = world().CreateObject("Coins");
  auto& coins = coinsObject.AddComponent<game::CoinsEffectManager>();
  Tally tally;
  game::Battlefield::Hooks().addScore = [&](const game::Loot& loot) {
    tally.golds += loot.Golds * 1.5;
    ++tally.credits;
  };
  // The burst is sized from this running total, so addScore has to raise it as part of the same
  // death. The burst is queued during ForceKill and leaves the queue in the next frame.
  game::GameManager::Hooks().goldsWin = [&] { return tally.golds; };

  game::Unit& first = Footman();
  first.ForceKill();
  EXPECT_EQ(tally.credits, 1);
  EXPECT_EQ(coins.QueuedCount(), 1u);
  Run(1);
  EXPECT_EQ(coins.QueuedCount(), 0u) << "emitted at the end of the frame";

  game::Unit& second = Footman();
  game::GameManager::State() = game::GameState::GAME_OVER;
  second.ForceKill();
  EXPECT_EQ(tally.credits, 1);
  EXPECT_EQ(coins.QueuedCount(), 0u);
}

TEST_F(DamageTest, TheDeathRemembersWhoDealtTheLastBlow) {
  game::Unit& byGuard = Footman();
  game::Unit& bySpell = Footman();
  // 100 is more than a Footman's life, so both fall in the same frame. The expected list also
  // fixes the order: deaths are reported in the order the units were spawned.
  byGuard.TakeDamage(100, Source::Unit);
  bySpell.TakeDamage(100, Source::Player);
  std::vector<Source> sources;
  const engine::Subscription onDied =
      game::Battlefield::OnDied().Listen([&](game::Killable& k) { sources.push_back(k.LastDammageSource()); });
  Run(1);
  EXPECT_EQ(sources, (std::vector<Source>{Source::Unit, Source::Player}));
}

// Whoever dealt the last blow decides whether the death is heard: only a Guard's blow (source Unit).
struct LastBlowCase {
  const char* dealer;
  Source source;
  bool heard;
};

class DieSoundTest : public DamageTest, public ::testing::WithParamInterface<LastBlowCase> {
 protected:
  // Built inactive so that UnitsFXAudioSource is set before the AudioManager is activated.
  // Play-on-activate is off because the test reads IsPlaying: a channel that started by itself
  // would look like a die sound.
  engine::AudioSource& UnitsChannel() {
    engine::GameObject& object = world().CreateObject("Audio");
    object.SetActive(false);
    auto& audio = object.AddComponent<game::AudioManager>();
    engine::GameObject& child = world().CreateObject("Units", &object.transform());
    auto& source = child.AddComponent<engine::AudioSource>();
    source.SetPlayOnActivate(false);
    audio.UnitsFXAudioSource = &source;
    object.SetActive(true);
    return source;
  }
};

TEST_P(DieSoundTest, OnlyAGuardsKillingBlowPlaysTheDieSound) {
  engine::AudioSource& channel = UnitsChannel();
  game::Unit& unit = Footman();
  // With no die sounds the spell case would pass for the wrong reason, since silence is what it
  // expects.
  ASSERT_FALSE(unit.DieSoundsFX.empty());
  unit.TakeDamage(1, Source::Unit);  // an earlier blow by someone else counts for nothing
  unit.TakeDamage(1000, GetParam().source);
  Run(1);
  EXPECT_FALSE(unit.IsAlive);
  EXPECT_EQ(channel.IsPlaying(), GetParam().heard) << GetParam().dealer;
}

INSTANTIATE_TEST_SUITE_P(ByDealer, DieSoundTest,
                         ::testing::Values(LastBlowCase{"a Guard", Source::Unit, true},
                                           LastBlowCase{"a spell", Source::Player, false}),
                         [](const ::testing::TestParamInfo<LastBlowCase>& info) {
                           // Test names may hold just letters, digits and underscores, so the
                           // dealer text with its space cannot serve as one.
                           return info.param.source == Source::Unit ? std::string("Guard") : std::string("Spell");
                         });

}  // namespace
}  // namespace battle::test
