#pragma once
// ===== Menus: the spell book =======================================================================
// The book where the player buys spells, raises their ranks and chooses the spell each gesture casts:
// a tab (UiAnimatedToggleSpellPanel) and a page (UiSpellPage) per spell collection, the page shown
// by the book animator's integer "Page". Each tab shows the icon of its collection's active spell at
// its child "Mask/Icon", and alert badges on tabs and rows say where a purchase or an upgrade can be
// made now. Pressing a spell opens the details panel (UiSpellPanel, spell_book_details.h).
//
// Owns: nothing lasting. Ranks and active spells are the catalogue's (SpellCollection), gold the item
// manager's, the level the player's. May call: those, the audio manager, the player panel's shakes.
// Main thread only.
// ===================================================================================================
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "game/ui/battle/ui_panel.h"
#include "game/ui/menus/ui_custom_toggle.h"

namespace game {

class UiSpellBookPanel : public UiPanel<UiSpellBookPanel> {
 public:
  static constexpr const char* PAGE = "Page";

  // ---- authored ------------------------------------------------------------------------------------
  std::vector<engine::Ref<UiAnimatedToggleSpellPanel>> Toggles;  // entry i: the tab of collection i
  engine::AudioClipPtr _pageClip;

  // The first tab on, then the tabs' icons and the rows' marks.
  void Init();
  void RefreshToggle();
  void GoToPage(int collectionIndex);
  void GoToPage(int collectionIndex, bool ignoreSound);
  void RefreshAlerts();

  void InEvent() override;
  // Gone: the main menu's alerts follow what was bought.
  void OutEvent() override;
};

}  // namespace game
