/*
 * Switches a character's animation by writing animator parameters and, for one-shot moves, firing
 * a trigger. The parameters keep their values between calls, so a preset also writes those that an
 * earlier one may have left set.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/core/extension.h"

namespace game {

void Extension::SFRun(engine::Animator& animator) {
  animator.SetFloat("Speed_f", 1.0f);
  animator.SetInteger("WeaponType_int", 0);
  animator.SetTrigger("Run_t");
}

void Extension::SFWalk(engine::Animator& animator) {
  animator.SetFloat("Speed_f", 0.5f);
  animator.SetInteger("WeaponType_int", 0);
}

void Extension::SFCombat(engine::Animator& animator, int weaponType, MeleeTypeEnum meleeType) {
  animator.SetFloat("Speed_f", 0.0f);
  animator.SetInteger("WeaponType_int", weaponType);
  animator.SetInteger("MeleeType_int", static_cast<int>(meleeType));
  // Fired last, when both type values are already in place.
  animator.SetTrigger("Melee_t");
}

void Extension::SFDie(engine::Animator& animator, bool randomAnimation) {
  // The upper end is exclusive, so this gives 1 or 2. Without randomAnimation the earlier
  // DeathType_int stays.
  if (randomAnimation) animator.SetInteger("DeathType_int", engine::Random::Global().Range(1, 3));
  animator.SetInteger("WeaponType_int", 0);
  animator.SetBool("Death_b", true);
  animator.SetBool("Resurection_b", false);
  animator.SetFloat("Speed_f", 0.0f);
}

void Extension::SFResurection(engine::Animator& animator) { animator.SetBool("Resurection_b", true); }

void Extension::SFHidle(engine::Animator& animator) {
  engine::Transform& t = animator.transform();
  t.localPosition = engine::Vec3{};
  t.localRotation = engine::Quat::Identity();
  animator.SetFloat("Speed_f", 0.0f);
  animator.SetInteger("WeaponType_int", 0);
  // Takes back what SFDie and SFResurection set, so a reused character does not start out dead.
  animator.SetBool("Death_b", false);
  animator.SetBool("Resurection_b", false);
}

void Extension::SFHealOnce(engine::Animator& animator) {
  animator.SetInteger("Effect_int", 0);
  animator.SetTrigger("Effect_t");
}

}  // namespace game
