#pragma once
// Small operations on engine objects that many parts of the game share: the animation presets of
// characters, activation and pooling shortcuts, random choice and the number and text formats.
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/core/melee_type.h"

namespace engine {
class Animator;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

struct Extension {
  // ---- character animation presets (invaders and Guards); parameters set in the order listed -------
  // "Speed_f" 1, "WeaponType_int" 0, trigger "Run_t".
  static void SFRun(engine::Animator& animator);
  // "Speed_f" 0.5, "WeaponType_int" 0.
  static void SFWalk(engine::Animator& animator);
  // "Speed_f" 0, "WeaponType_int" weaponType, "MeleeType_int" meleeType, trigger "Melee_t".
  static void SFCombat(engine::Animator& animator, int weaponType, MeleeTypeEnum meleeType);
  // With randomAnimation, "DeathType_int" 1 or 2 (even odds); then "WeaponType_int" 0, "Death_b" true,
  // "Resurection_b" false, "Speed_f" 0.
  static void SFDie(engine::Animator& animator, bool randomAnimation);
  // "Resurection_b" true.
  static void SFResurection(engine::Animator& animator);
  // The animated object back at its parent's origin, unturned; "Speed_f" 0, "WeaponType_int" 0,
  // "Death_b" false, "Resurection_b" false.
  static void SFHidle(engine::Animator& animator);
  // "Effect_int" 0, trigger "Effect_t".
  static void SFHealOnce(engine::Animator& animator);

  // ---- objects ---------------------------------------------------------------------------------------
  // Back to the pool.
  static void Recycle(engine::Component& component);
  template <typename T>
  static T& Enable(T& component) {
    component.gameObject().SetActive(true);
    return component;
  }
  template <typename T>
  static T& Disable(T& component) {
    component.gameObject().SetActive(false);
    return component;
  }
  // Destroys every child object (at the end of the frame, as every destruction).
  static void DestroyChildren(engine::Transform& transform);
  // The view's normalised scroll position set to (0, 1): its content's top-left at the viewport's.
  static void ScrollToTop(engine::ScrollRect& view);

  // A uniformly chosen element (index uniform in 0 .. count - 1), or null for a missing or empty
  // collection.
  template <typename Collection>
  static auto Random(const Collection* items) -> decltype(&*std::begin(*items)) {
    if (!items || std::size(*items) == 0) return nullptr;
    const int count = static_cast<int>(std::size(*items));
    return &*std::next(std::begin(*items), engine::Random::Global().Range(0, count));
  }
  template <typename Collection>
  static auto Random(const Collection& items) -> decltype(&*std::begin(items)) {
    return Random(&items);
  }

  // ---- text ------------------------------------------------------------------------------------------
  // "" for "", otherwise the first character upper case and the rest lower case ("GOLD" -> "Gold").
  // Letters outside ASCII are left as they are.
  static std::string FirstCharToUpper(std::string_view text);
  // Digits grouped by three from the right with one space, no decimals: -1234 -> "-1 234".
  static std::string ToScoreFormat(int value);
  // Truncated toward zero, then as above: 12.9 -> "12".
  static std::string ToScoreFormat(float value);
};

}  // namespace game
