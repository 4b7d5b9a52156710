#include "game/ui/menus/ui_levels_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect_occlusion.h"
#include "game/core/game_settings.h"
#include "game/missions/levels_manager.h"
#include "game/progression/quests/quests_manager.h"
#include "game/spells/spell_collection.h"
#include "game/ui/battle/ui_player_panel.h"

namespace game {
namespace {

// How far below the viewport's top (past the content's top padding) a row is brought, in reference
// pixels: the row the player is after sits in the upper half of the list, the missions ahead above it.
constexpr float kSnapBelowTop = 500;

void ShowShortcut(engine::GameObject& shortcut, int variant) {
  shortcut.SetActive(true);
  const auto& children = shortcut.transform().Children();
  for (size_t i = 0; i < children.size() && i < 2; ++i) children[i]->gameObject().SetActive(static_cast<int>(i) == variant);
  if (static_cast<size_t>(variant) >= children.size()) return;
  std::vector<engine::Animator*> animators;
  children[static_cast<size_t>(variant)]->gameObject().GetComponentsInChildren(animators);
  if (!animators.empty()) animators.front()->SetTrigger(UiPanelBase::GO_IN);
}

}  // namespace

// The rows are made while the panel is still active, so each is created at once; then the panel
// registers and hides itself.
void UiLevelsPanel::OnCreate() {
  BuildRows();
  UiPanel<UiLevelsPanel>::OnCreate();
}

void UiLevelsPanel::BuildRows() {
  LevelsManager* missions = LevelsManager::Instance();
  engine::RectTransform* content = Content.Get();
  engine::GameObject* prefab = UiLevelRowPrefab.Get();
  if (built_ || !missions || !content || !prefab) return;
  built_ = true;
  for (engine::Transform* child : content->gameObject().transform().Children()) world().Destroy(child->gameObject());
  std::vector<const Level*> order;
  for (const Level& level : missions->Levels) order.push_back(&level);
  std::stable_sort(order.begin(), order.end(), [](const Level* a, const Level* b) { return a->index < b->index; });
  const size_t taken = std::min(order.size(), static_cast<size_t>(std::max(0, GameSettings::Instance() ? GameSettings::Instance()->MaxLevels : 100)));
  order.resize(taken);
  std::reverse(order.begin(), order.end());
  for (const Level* level : order) {
    engine::GameObject& made = world().Instantiate(*prefab, &content->gameObject().transform());
    made.name = "Mission" + std::to_string(level->index);  // a path of its own for every row
    UiLevelRow* row = made.GetComponent<UiLevelRow>();
    if (!row) {
      engine::LogError("{}: UiLevelRowPrefab has no UiLevelRow", gameObject().Path());
      world().Destroy(made);
      continue;
    }
    row->SetLevel(*level);
    row->Refresh(true);
    if (row->IsUnlocked) last_ = row;
    rows_.push_back(row);
  }
  std::reverse(rows_.begin(), rows_.end());
  if (engine::ScrollRect* scroll = scrollRect.Get())
    if (!scroll->gameObject().GetComponent<engine::ScrollRectOcclusion>())
      scroll->gameObject().AddComponent<engine::ScrollRectOcclusion>();
  if (UiLevelRow* last = last_.Get())
    if (const auto* rect = last->gameObject().GetComponent<engine::RectTransform>()) SnapTo(*rect);
}

// In the content's own units, not on the canvas: the list snaps while its panel is still scaled
// down by its coming-in animation. `target` is a row of Content, which hangs from the viewport's top by
// its own top (pivot and anchors at the top), so its anchored y is how far it is scrolled up.
void UiLevelsPanel::SnapTo(const engine::RectTransform& target) {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::RectTransform* content = Content.Get();
  if (!scroll || !content) return;
  engine::CanvasLayout::UpdateAll(world());
  const engine::RectTransform* view =
      scroll->viewport.Get() ? scroll->viewport.Get() : scroll->gameObject().GetComponent<engine::RectTransform>();
  if (!view) return;
  const engine::LayoutGroup* group = content->gameObject().GetComponent<engine::LayoutGroup>();
  const float rowCentre = target.transform().localPosition.y + target.LocalRect().Center().y;  // below the top: < 0
  const float wanted = -rowCentre - ((group ? group->paddingTop : 0.0f) + kSnapBelowTop);
  const float spare = std::max(0.0f, content->LocalRect().Height() - view->LocalRect().Height());
  content->anchoredPosition.y = std::clamp(wanted, 0.0f, spare);
  scroll->ScrollBy({});  // stops a glide, and lays the list out where it now is
  if (auto* occlusion = scroll->gameObject().GetComponent<engine::ScrollRectOcclusion>()) occlusion->Refresh();
}

void UiLevelsPanel::GoIn() { Continue(false); }

void UiLevelsPanel::Continue(bool refreshShurtcuts) {
  UiPanel<UiLevelsPanel>::GoIn();
  BuildRows();
  if (engine::GameObject* q = _questShurtCut.Get()) q->SetActive(false);
  if (engine::GameObject* s = _spellsShurtCut.Get()) s->SetActive(false);
  _refreshShurtcuts = refreshShurtcuts;
  if (refreshShurtcuts)
    if (UiPlayerPanel* player = UiPlayerPanel::Instance()) player->GoIn();
  UiLevelRow* candidate = nullptr;
  for (const engine::Ref<UiLevelRow>& ref : rows_) {
    UiLevelRow* row = ref.Get();
    if (!row) continue;
    if (row->Unlock())
      candidate = row;
    else
      row->Refresh(true);
  }
  if (!candidate)
    for (const engine::Ref<UiLevelRow>& ref : rows_)
      if (UiLevelRow* row = ref.Get(); row && row->IsUnlocked) candidate = row;
  if (!candidate) return;
  last_ = candidate;
  if (const auto* rect = candidate->gameObject().GetComponent<engine::RectTransform>()) SnapTo(*rect);
}

void UiLevelsPanel::InEvent() {
  UiPanel<UiLevelsPanel>::InEvent();
  if (_refreshShurtcuts) RefreshShurtcuts();
}

void UiLevelsPanel::RefreshShurtcuts() {
  const SpellCollection* spells = SpellCollection::Instance();
  if (engine::GameObject* shortcut = _spellsShurtCut.Get()) {
    if (spells && spells->PlayerCanUnlockSpell())
      ShowShortcut(*shortcut, 0);
    else if (spells && spells->PlayerCanUpgradeSpell())
      ShowShortcut(*shortcut, 1);
    else
      shortcut->SetActive(false);
  }
  if (engine::GameObject* quest = _questShurtCut.Get()) {
    const QuestsManager* quests = QuestsManager::Instance();
    if (quests && quests->AnyReached()) {
      quest->SetActive(true);
      std::vector<engine::Animator*> animators;
      quest->GetComponentsInChildren(animators, true);
      if (!animators.empty()) {
        animators.front()->gameObject().SetActive(true);
        animators.front()->SetTrigger(UiPanelBase::GO_IN);
      }
    } else {
      quest->SetActive(false);
    }
  }
}

}  // namespace game
