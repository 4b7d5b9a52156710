#pragma once
// The details of one spell, over the book: its icon, name and description, a block of statistics per
// rank (the owned ranks' statistics; the next rank's with its price; the ranks beyond with every digit
// masked as "?"), and the "Purchase" or "Upgrade" button, none at the highest rank. Buying or upgrading
// spends the gold, raises the saved rank and makes the spell the active one of its collection; a
// player short of gold or level sees the player panel shake the value that is short, with the error
// sound, and nothing changes. A masked price keeps its coin: only the amount's digits are hidden.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/spells/spell.h"
#include "game/spells/spell_entity.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiSpellPageRow;

class UiSpellPanel : public UiPanel<UiSpellPanel> {
 public:
  static constexpr const char* GLOW = "t_glow";
  static constexpr float kFadeSpeed = 2;

  // ---- authored ------------------------------------------------------------------------------------
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Description;
  engine::Ref<engine::Text> ButtonText;  // its parent is the button
  std::vector<engine::Ref<engine::GameObject>> UiStats;  // one block per rank, rank 1 first
  engine::Ref<engine::GameObject> UiStatLabelPrefab;      // each holds a Text
  engine::Ref<engine::GameObject> UiStatValuePrefab;
  engine::Ref<engine::GameObject> UiStatPricePrefab;
  engine::AudioClipPtr _upgradeClip;

  // ---- state ---------------------------------------------------------------------------------------
  engine::Ref<SpellEntity> spell;
  engine::Ref<UiSpellPageRow> call;  // the row that opened the panel

  using UiPanel<UiSpellPanel>::GoIn;
  void GoIn(SpellEntity& shown, UiSpellPageRow& caller);
  // Purchase and upgrade alike: the next rank, if gold and level allow.
  void Upgrade();
  void GoOut() override;
  void OutEvent() override;

  // Each decimal digit of `text` replaced by "?".
  static std::string Hide(const std::string& text);

  // Rebuilds every block for the saved rank, and the button.
  void InitStats();

 private:
  void SetStats(engine::GameObject& block, const Spell& rank, bool isUnlock, bool isHidden);
  void AddLine(engine::GameObject& block, const engine::Ref<engine::GameObject>& prefab, const std::string& text);
};

}  // namespace game
