#pragma once
// One spell on a page of the spell book: its icon and name, the padlock while it is not owned, the
// mark while it is the active spell of its collection, a dot per owned rank, and the price button in
// one of three looks (buy, upgrade, or information once at the highest rank) with the next rank's
// price. Pressing an owned spell makes it the one its gesture casts; pressing one not owned, or the
// price button, opens the details panel.
//
// Owns: nothing lasting (ranks and choices are the catalogue's). Main thread only.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/spells/spell_entity.h"

namespace game {

class UiSpellPageRow : public engine::Component {
 public:
  static constexpr const char* USE = "Use";

  // ---- authored ------------------------------------------------------------------------------------
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Image> Lock;
  engine::Ref<engine::Image> Mark;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Text> TextName;
  engine::Ref<engine::Text> Price;
  std::vector<engine::Ref<engine::Image>> DotLvl;  // three, rank 1 first
  std::string SpriteButtonUnlock, SpriteButtonUnlockPressed;
  std::string SpriteButtonUpgarde, SpriteButtonUpgradePressed;
  std::string SpriteButtonInfo, SpriteButtonInfoPressed;
  engine::Ref<engine::Animator> AlertAnimator;    // badge: can be bought
  engine::Ref<engine::Animator> UpgradeAnimator;  // badge: can be upgraded
  engine::AudioClipPtr _audioClip;                // the spell chosen

  // ---- state ---------------------------------------------------------------------------------------
  engine::Ref<SpellEntity> spellEntity;

  void SetSpell(SpellEntity& spell);
  // Dots, padlock, button look and price for the saved rank.
  void SetInfo();
  void RefeshMark();
  void RefreshAlerts();
  // The row's own press: choose an owned spell, or open the details of one not owned.
  void Click();
  void Details();

  void OnActivate() override;
};

}  // namespace game
