// The shared settings: the two display preferences (where they are saved, their defaults, their
// change events and what each change reaches) and the vibration switch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/effects/light.h"
#include "game/core/game_settings.h"
#include "game/saved_state/vell_player_prefs.h"
#include "tests/game_support/game_test_world.h"

using game::GameSettings;

namespace {

// The preferences are static and work without the component, so a test calls MakeSettings only
// when it needs what the component adds, such as reaching lights, guards or the haptics.
class Settings : public testing::Test {
 protected:
  // The component starts at SetActive(true), so preferences and hooks a test wants it to find must
  // be in place before this call.
  GameSettings& MakeSettings() {
    engine::GameObject& object = w.Dormant("GameSettings");
    GameSettings& settings = object.AddComponent<GameSettings>();
    object.SetActive(true);
    return settings;
  }
  engine::Light& MakeLight() { return w.world.CreateObject("Sun").AddComponent<engine::Light>(); }

  gametest::GameTestWorld w;
};

// The fallback of -1 tells a missing entry from a saved 0. Subscribers receive the new value
// itself, once per change and in order.
TEST_F(Settings, LifeBarIsOnWithNoSavedEntryAndIsSavedAsOneOrZero) {
  EXPECT_TRUE(GameSettings::LifeBar());
  std::vector<bool> told;
  GameSettings::OnLifeBarChangeEvent().Subscribe([&](bool on) { told.push_back(on); });
  GameSettings::SetLifeBar(false);
  EXPECT_EQ(w.test.services.plainPrefs->GetInt("LifeBar", -1), 0);
  EXPECT_FALSE(GameSettings::LifeBar());
  GameSettings::SetLifeBar(true);
  EXPECT_EQ(w.test.services.plainPrefs->GetInt("LifeBar", -1), 1);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

// The first read fixes the answer for later ones, so writing the store directly afterwards has no
// effect. A saved 2 counts as off, not as any non-zero value.
TEST_F(Settings, LifeBarReadsTheSavedIntOnlyOnce) {
  w.test.services.plainPrefs->SetInt("LifeBar", 2);
  EXPECT_FALSE(GameSettings::LifeBar()) << "only 1 is on";
  w.test.services.plainPrefs->SetInt("LifeBar", 1);
  EXPECT_FALSE(GameSettings::LifeBar()) << "cached until written through the property";
}

// The subscriber reads the preference back from inside the event, so a recorded false proves that
// saving comes first. The fallback of true would expose an entry that was never written.
TEST_F(Settings, ShadowOffSwitchesEveryLightAndTellsSubscribersAfterSaving) {
  engine::Light& light = MakeLight();
  GameSettings& settings = MakeSettings();
  EXPECT_TRUE(GameSettings::Shadow()) << "on when never saved";
  std::vector<bool> savedWhenTold;
  GameSettings::OnShadowChangeEvent().Subscribe(
      [&](bool) { savedWhenTold.push_back(game::VellPlayerPrefs::GetShadowEnabled()); });
  GameSettings::SetShadow(false);
  EXPECT_EQ(light.shadows, engine::LightShadows::None);
  EXPECT_EQ(savedWhenTold, std::vector<bool>{false});
  EXPECT_FALSE(w.test.services.obscuredPrefs->GetBool("Shadow", true));
  EXPECT_FALSE(w.test.services.plainPrefs->HasKey("Shadow")) << "the plain \"Shadow\" is the vibration";
  (void)settings;
}

// The preference is saved before the settings exist, and the light starts as Soft. The step is
// what applies the saved value to a light the settings could not have found when they were
// created.
TEST_F(Settings, TheSavedShadowPreferenceReachesLightsMadeAfterTheSettingsByTheirFirstFrame) {
  game::VellPlayerPrefs::SetShadowEnabled(false);
  MakeSettings();
  engine::Light& later = MakeLight();
  EXPECT_EQ(later.shadows, engine::LightShadows::Soft);
  w.Step();
  EXPECT_EQ(later.shadows, engine::LightShadows::None);
}

// Exactly one entry is expected, so creating the settings must not call the hook by itself.
TEST_F(Settings, LifeBarChangesReachTheGuardsThroughTheDefendersHook) {
  std::vector<bool> guards;
  GameSettings::Hooks().setGuardsLifeBar = [&](bool on) { guards.push_back(on); };
  MakeSettings();
  GameSettings::SetLifeBar(false);
  EXPECT_EQ(guards, std::vector<bool>{false});
}

// The switch is read once at creation and turns the haptics off; VibrationChanged then both drives
// the device and saves 1 under the plain key "Shadow".
TEST_F(Settings, VibrationFollowsItsSavedSwitchAtCreationAndWhenChanged) {
  game::VellPlayerPrefs::SetVibrationEnable(false);
  GameSettings& settings = MakeSettings();
  EXPECT_FALSE(w.test.haptics->IsEnabled());
  settings.VibrationChanged(true);
  EXPECT_TRUE(w.test.haptics->IsEnabled());
  EXPECT_EQ(w.test.services.plainPrefs->GetInt("Shadow", -1), 1);
}

// The events are emptied once the step completes the destruction. The preference stays readable
// without a component, and still gives the value set before.
TEST_F(Settings, DestroyingTheSettingsEmptiesBothEventsButKeepsTheCaches) {
  GameSettings& settings = MakeSettings();
  GameSettings::SetShadow(false);
  w.world.Destroy(settings.gameObject());
  w.Step();
  EXPECT_EQ(GameSettings::OnShadowChangeEvent().Count(), 0u);
  EXPECT_EQ(GameSettings::OnLifeBarChangeEvent().Count(), 0u);
  EXPECT_FALSE(GameSettings::Shadow());
}

}  // namespace
