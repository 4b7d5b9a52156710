/*
 * Fights one invader at a time out of a list of those within reach. Trigger contacts add and
 * remove entries, and each entry holds a subscription to its invader's die event. OnUpdate picks
 * the first living entry as the current target and turns towards it, and Attack strikes it when
 * the animation calls. The isHidle flag lets OnUpdate ask for the combat or idle animation only on
 * a change. Restoring relies on the post recorded in OnCreate.
 */
#include "game/battlefield/guard.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "game/core/extension.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"
#include "game/core/tags.h"

namespace game {
namespace {

// Room taken up front, not a limit: a 33rd invader within reach only makes the list grow.
constexpr size_t kTargetsReserved = 32;
constexpr float kBodyLingersSeconds = 3;
constexpr const char* kExclamation = "Exclamation";
constexpr const char* kSkull = "Skull";

// Ignores height, so a target uphill does not tilt the Guard, and returns `otherwise` when the two
// points are within 1 mm on the ground.
engine::Quat Facing(engine::Vec3 from, engine::Vec3 to, engine::Quat otherwise) {
  engine::Vec3 flat = to - from;
  flat.y = 0;
  return flat.LengthSquared() > 1e-6f ? engine::Quat::LookRotation(flat.Normalized()) : otherwise;
}

}  // namespace

// ---- creation and restoring -------------------------------------------------------------------------

void Guard::OnCreate() {
  Killable::OnCreate();
  Targets.reserve(kTargetsReserved);
  // The post has to be recorded before Respawned below, which moves the Guard back to it.
  graphicInitPosition = transform().Position();
  graphicInitRotation = transform().Rotation();
  Collider = gameObject().GetComponent<engine::Collider>();
  if (!Collider) engine::LogError("{}: a Guard needs a trigger collider for its reach", gameObject().Path());
  Respawned();
  onGameHidle_ = GameManager::OnGameHidleEvent().Listen([this] { GameHidle(); });
  onGameOver_ = GameManager::OnGameOverEvent().Listen([this] { GameOver(); });
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { GameHidle(); });
  if (engine::GameObject* s = shadow.Get(); s && s->ActiveSelf() != GameSettings::Shadow())
    s->SetActive(GameSettings::Shadow());
  onShadowChange_ = GameSettings::OnShadowChangeEvent().Listen([this](bool on) { OnShadowChange(on); });
  if (engine::GameObject* bar = LifeBar()) bar->transform().SetParent(nullptr, true);
  if (engine::Animator* alert = unitAlertAnimator.Get()) alert->transform().SetParent(nullptr, true);
  UpdateLifeGraphics();
}

void Guard::OnDestroy() { ClearTargets(); }

void Guard::Respawned() {
  Killable::Respawned();
  ClearTargets();
  UpdateLifeGraphics();
  transform().SetPositionAndRotation(graphicInitPosition, graphicInitRotation);
  targetUnit_.Reset();
  if (engine::Animator* animator = Animator.Get()) Extension::SFHidle(*animator);
  if (Collider) Collider->SetEnabled(true);
  // Cancels the disappearance scheduled by Die. If a battle restarted one second after the fall,
  // the restored Guard would otherwise vanish two seconds later.
  CancelInvoke(DEACTIVATE);
  gameObject().SetActive(true);
  isHidle = true;
}

void Guard::GameHidle() {
  // Life is refilled before Respawned, which redraws the life bar from it.
  currentLife = Life;
  ResetGraphic();
  if (engine::GameObject* bar = LifeBar()) bar->SetActive(false);
  gameObject().SetActive(true);
  Respawned();
}

void Guard::GameOver() {
  ClearTargets();
  // A fallen Guard stays as it lies: turning it or asking for the idle animation would undo its
  // fall.
  if (!IsAlive) return;
  transform().SetRotation(graphicInitRotation);
  if (engine::Animator* animator = Animator.Get()) Extension::SFHidle(*animator);
  isHidle = true;
}

// ---- life -------------------------------------------------------------------------------------------

bool Guard::TakeDamage(int damage, DammageSource source) {
  const bool tookEffect = Killable::TakeDamage(damage, source);
  UpdateLifeGraphics();
  return tookEffect;
}

void Guard::Heal(int heal) {
  Killable::Heal(heal);
  if (engine::Animator* animator = Animator.Get()) Extension::SFHealOnce(*animator);
  UpdateLifeGraphics();
}

// Shows the bar only for a living, wounded Guard in PLAY: 60 of 80 life fills 0.75 and shows it,
// while 80 of 80 gives 1 and hides it. The casts matter if both are integers, as the division
// would then give 0 for any wound.
void Guard::UpdateLifeGraphics() {
  engine::GameObject* bar = LifeBar();
  if (!bar) return;
  bool shown = false;
  if (GameSettings::LifeBar() && currentLife > 0 && GameManager::State() == GameState::PLAY) {
    const float fill = static_cast<float>(currentLife) / static_cast<float>(Life);
    LifeFill->SetFillAmount(fill);
    shown = fill < 1;
  }
  bar->SetActive(shown);
}

void Guard::Die() {
  Killable::Die();
  SetAlert(kSkull);
  ClearTargets();
  // With its reach switched off the body should gather no new targets; Respawned switches it on
  // again.
  if (Collider) Collider->SetEnabled(false);
  if (engine::Animator* animator = Animator.Get()) Extension::SFDie(*animator, true);
  Invoke(DEACTIVATE, kBodyLingersSeconds);
}

void Guard::Deactivate() { gameObject().SetActive(false); }

// ---- fighting ---------------------------------------------------------------------------------------

void Guard::OnUpdate() {
  if (!IsAlive) return;
  // In the menus the post and the graphic's offset are imposed every frame, before the target
  // search below, which still runs.
  if (GameManager::State() == GameState::HIDLE) {
    transform().SetPositionAndRotation(graphicInitPosition, graphicInitRotation);
    ResetGraphic();
  }
  Killable* fought = targetUnit_.Get();
  // Tests life rather than IsAlive, because life can reach zero before the late step in which
  // death follows. The replacement is the living invader that came within reach earliest, since
  // entries are appended on contact.
  if (!fought || fought->currentLife <= 0) {
    targetUnit_.Reset();
    for (const Watched& w : Targets)
      if (Killable* k = w.unit.Get(); k && k->IsAlive) {
        targetUnit_ = k;
        break;
      }
    fought = targetUnit_.Get();
  }
  if (fought) {
    engine::Transform& t = transform();
    const engine::Quat facing = Facing(t.Position(), fought->transform().Position(), t.Rotation());
    // The share applies to the angle still left: at speed 5 and a frame of 0.02 s it turns a tenth
    // of the way, so the turn slows as it closes in.
    t.SetRotation(engine::Slerp(t.Rotation(), facing, rotationSpeed * world().time().deltaTime));
    if (isHidle) {
      if (engine::Animator* animator = Animator.Get()) Extension::SFCombat(*animator, WeaponType, meleeType);
      isHidle = false;
    }
  } else if (!isHidle) {
    BackToPost();
    if (engine::Animator* animator = Animator.Get()) Extension::SFHidle(*animator);
    isHidle = true;
  }
}

void Guard::Attack() {
  Killable* fought = targetUnit_.Get();
  if (!fought || fought->currentLife <= 0) return;
  // A blow that had no effect ends here, leaving the target as it was.
  if (!fought->TakeDamage(Dammage, DammageSource::Unit)) return;
  if (fought->currentLife <= 0) {
    // Drops the victim from the list at once instead of waiting for its die event, so the next
    // search starts without it.
    TargetKilled(*fought);
    targetUnit_.Reset();
  }
}

void Guard::OnTriggerBegin(const engine::TriggerContact& contact) {
  if (!contact.other || !contact.other->CompareTag(Tags::UNIT)) return;
  Killable* unit = contact.other->GetComponent<Killable>();
  if (!unit) return;
  // Checked before the entry is added, so the marker appears for the first arrival and not for
  // those joining a fight under way.
  if (Targets.empty() && !targetUnit_) SetAlert(kExclamation);
  Targets.push_back({unit, unit->OnDieEvent.Listen([this](Killable& killed) { TargetKilled(killed); })});
}

void Guard::OnTriggerEnd(const engine::TriggerContact& contact) {
  if (!contact.other || !contact.other->CompareTag(Tags::UNIT)) return;
  if (Killable* unit = contact.other->GetComponent<Killable>()) TargetKilled(*unit);
}

// Serves both death and leaving the reach, and changes only the list: targetUnit_ stays until
// OnUpdate, Attack or Respawned resets it. An invader already removed is not found and is ignored,
// as when one struck down by Attack leaves the reach afterwards.
void Guard::TargetKilled(Killable& killed) {
  auto found = std::find_if(Targets.begin(), Targets.end(), [&](const Watched& w) { return w.unit.Get() == &killed; });
  if (found == Targets.end()) return;
  Targets.erase(found);  // its subscription ends with it
}

void Guard::ClearTargets() { Targets.clear(); }

// ---- looks ------------------------------------------------------------------------------------------

engine::GameObject* Guard::LifeBar() const {
  // The bar is the object that holds the fill image, so it is null when the image is unset or has
  // no parent.
  engine::Image* fill = LifeFill.Get();
  if (!fill) return nullptr;
  engine::Transform* parent = fill->transform().Parent();
  return parent ? &parent->gameObject() : nullptr;
}

void Guard::OnShadowChange(bool on) {
  if (engine::GameObject* s = shadow.Get()) s->SetActive(on);
}

void Guard::SetAlert(const char* trigger) {
  if (engine::Animator* alert = unitAlertAnimator.Get()) alert->SetTrigger(trigger);
}

void Guard::BackToPost() { transform().SetPositionAndRotation(graphicInitPosition, graphicInitRotation); }

// Puts the animated child back on the Guard's own transform; the Guard's position and rotation are
// not touched.
void Guard::ResetGraphic() {
  if (engine::Animator* animator = Animator.Get()) {
    animator->transform().localPosition = engine::Vec3{};
    animator->transform().localRotation = engine::Quat::Identity();
  }
}

}  // namespace game
