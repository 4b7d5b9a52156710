#pragma once
// The mission list: one row per mission (the first MaxLevels by index, the highest at the top) in a
// scroll view that follows the finger, its rows out of view switched off. Coming in (GoIn, or
// Continue(true) from the results after a won mission) it plays the unlock animation of every
// mission that has become available since its rows were last refreshed and scrolls to the highest of
// them, or else to the highest unlocked mission. After a won mission, once in, it shows the shortcuts
// to the spell book (a spell to buy or to upgrade) and to the quests (a reward waiting).
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/battle/ui_panel.h"
#include "game/ui/menus/ui_level_row.h"

namespace game {

class UiLevelsPanel : public UiPanel<UiLevelsPanel> {
 public:
  // Authored.
  engine::Ref<engine::GameObject> UiLevelRowPrefab;
  engine::Ref<engine::RectTransform> Content;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::GameObject> _questShurtCut;
  engine::Ref<engine::GameObject> _spellsShurtCut;

  void GoIn() override;
  void Continue(bool refreshShurtcuts);
  void InEvent() override;
  // Scrolls the content so that `target` (a row's rectangle) is in view.
  void SnapTo(const engine::RectTransform& target);

  const std::vector<engine::Ref<UiLevelRow>>& Rows() const { return rows_; }
  UiLevelRow* Last() const { return last_.Get(); }

  void OnCreate() override;

 private:
  void BuildRows();
  void RefreshShurtcuts();
  std::vector<engine::Ref<UiLevelRow>> rows_;  // by mission index ascending
  engine::Ref<UiLevelRow> last_;
  bool _refreshShurtcuts = false;
  bool built_ = false;
};

}  // namespace game
