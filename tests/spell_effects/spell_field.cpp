/*
 * Builds the world the spell tests play in and turns world points into gestures. SetUp adds the
 * settings, camera, modifiers and spell controller on top of the battle fixture, then listens for
 * kill reports and appends them to the list the tests read. Gestures are projected through that
 * camera, so they can be made only after SetUp.
 */
#include "tests/spell_effects/spell_field.h"

#include "engine/camera/camera.h"
#include "engine/input/screen.h"
#include "game/battlefield/global_modifier_manager.h"
#include "game/core/game_settings.h"
#include "game/spells/spells_controller.h"

namespace spelleffects::test {

void SpellField::SetUp() {
  BattleTest::SetUp();
  engine::GameObject& settingsObject = world().CreateObject("GameSettings");
  // The object is inactive while its component is added and filled, so activation finds the
  // finished values. The camera below is built the same way, tag included.
  settingsObject.SetActive(false);
  auto& settings = settingsObject.AddComponent<game::GameSettings>();
  settings.UnitLayerMask = engine::LayerMask::Of({8});
  settings.GuardsLayerMask = engine::LayerMask::Of({9});
  settings.ZSpawn = 40;
  settings.XSpawn = {-10, 10};
  settingsObject.SetActive(true);

  engine::GameObject& camera = world().CreateObject("Main Camera");
  camera.SetActive(false);
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0, 40, -36};
  camera.transform().localRotation = engine::Quat::FromEulerDegrees({47, 0, 0});
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.fieldOfView = 50;
  lens.farClipPlane = 400;
  camera.SetActive(true);

  world().CreateObject("Modifiers").AddComponent<game::GlobalModifierManager>();
  world().CreateObject("Spells").AddComponent<game::SpellsController>();
  // The handler captures this fixture, so the subscription is kept as a member and ends with it.
  onReport_ = game::SpellsController::OnSpellActivatedEvent().Listen(
      [this](const std::string& spell, int kills) { reports.push_back({spell, kills}); });
}

// A life of 0 or less keeps the life the template gave.
game::Unit& SpellField::Invader(const std::string& templateName, engine::Vec3 at, int life) {
  game::Unit& unit = SpawnInvader(templateName, at);
  // With no way-points in this field, an invader stands where it was put.
  if (life > 0) unit.currentLife = life;
  return unit;
}

game::Guard& SpellField::PlaceGuard(engine::Vec3 at) { return BattleTest::PlaceGuard("Guard", at); }

engine::Vec2 SpellField::ScreenPointOf(engine::Vec3 at) const {
  const engine::Vec3 p = engine::Camera::MainOf(world())->WorldToScreenPoint(at, engine::Screen::ReferenceSize());
  return {p.x, p.y};
}

// Up, the default direction, makes a tap and any other direction a swipe. Even a swipe begins and
// ends at the same point.
game::GestureData SpellField::GestureAt(engine::Vec3 at, game::SwipeDirection direction) const {
  game::GestureData gesture;
  gesture.BeginPosition = gesture.EndPosition = ScreenPointOf(at);
  gesture.Direction = direction;
  gesture.GestureType = direction == game::SwipeDirection::Up ? game::GestureType::Tap : game::GestureType::Swipe;
  return gesture;
}

}  // namespace spelleffects::test
