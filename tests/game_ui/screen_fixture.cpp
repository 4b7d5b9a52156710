/*
 * Prepares the world before a derived fixture's constructor runs: types registered, animation
 * system in the frame, shipped controllers and texts loaded. The helpers then add objects to that
 * world, and Seconds runs it frame by frame. Animate looks names up in the library loaded here.
 */
#include "tests/game_ui/screen_fixture.h"

#include <cmath>
#include <filesystem>

#include "engine/animation/register.h"
#include "engine/core/reflection.h"
#include "engine/ui/register.h"
#include "game/ui/battle/register_ui_battle.h"

namespace screens_test {

ScreenTest::ScreenTest() {
  // A static local fills the global registry once per process, not once per test.
  static const bool registered = [] {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    engine::RegisterAnimationTypes(r);
    engine::RegisterUiTypes(r);
    game::RegisterUiBattleTypes(r);
    return true;
  }();
  (void)registered;
  world.AddSystem(engine::FramePhase::Animation, &animation);
  const std::filesystem::path content = std::filesystem::path(SKELVANE_SOURCE_DIR) / "content";
  controllers.LoadFolder(content / "animation");
  texts.Load(content);
}

// `animation` is destroyed before `game`, so the world must drop its pointer first.
ScreenTest::~ScreenTest() { world.RemoveSystem(&animation); }

engine::GameObject& ScreenTest::Element(const std::string& name, engine::GameObject* parent) {
  engine::GameObject& o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
  o.AddComponent<engine::RectTransform>();
  return o;
}

engine::Text& ScreenTest::Label(const std::string& name, engine::GameObject* parent) {
  return Element(name, parent).AddComponent<engine::Text>();
}

engine::Animator& ScreenTest::Animate(engine::GameObject& object, const std::string& controller) {
  engine::Animator& a = object.AddComponent<engine::Animator>();
  a.SetController(controllers.Find(controller));
  a.updateMode = engine::AnimatorUpdateMode::Unscaled;
  return a;
}

void ScreenTest::Seconds(float seconds, float step) {
  // Rounded, since a quotient just under 30 would otherwise lose a frame.
  game.Step(static_cast<int>(std::lround(seconds / step)), step);
}

}  // namespace screens_test
