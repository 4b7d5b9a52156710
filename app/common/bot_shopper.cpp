#include "app/common/bot_shopper.h"

#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_probe.h"
#include "game/spells/spell_collection.h"
#include "game/ui/menus/spell_book_details.h"
#include "game/ui/menus/spell_book_panel.h"
#include "game/ui/menus/spell_book_row.h"

namespace app {
namespace {

// Long enough for a panel to come in or go out between two taps.
constexpr double kSecondsBetweenTaps = 0.7;

struct Goal {
  game::SpellEntity* spell = nullptr;
};

Goal Choose(const game::SpellCollection& catalogue) {
  Goal cheapest;
  int price = std::numeric_limits<int>::max();
  for (const auto& [index, group] : catalogue.Collections)
    for (game::SpellEntity* se : group)
      if (catalogue.PlayerCanUnlockSpell(*se) && se->Rank(1)->Price < price) {
        price = se->Rank(1)->Price;
        cheapest.spell = se;
      }
  if (cheapest.spell) return cheapest;
  Goal mostCast;
  float cooldown = std::numeric_limits<float>::max();
  for (const auto& [index, active] : catalogue.ActiveEntities) {
    if (!active || !catalogue.PlayerCanUpgradeSpell(*active)) continue;
    const float own = active->Rank(game::SpellCollection::GetRankBySpell(*active))->Cooldown;
    if (own < cooldown) {
      cooldown = own;
      mostCast.spell = active;
    }
  }
  return mostCast;
}

bool Shown(const engine::Component* c) { return c && c->gameObject().ActiveInHierarchy(); }

bool Below(const engine::Transform& t, const engine::Transform& ancestor) {
  for (const engine::Transform* at = &t; at; at = at->Parent())
    if (at == &ancestor) return true;
  return false;
}

// A shown button whose click calls `operation` on an object holding a T (or anything, without one).
template <typename T>
const engine::Button* ButtonCalling(engine::World& world, const std::string& operation, const engine::GameObject* under) {
  std::vector<engine::Button*> buttons;
  world.FindAll(buttons);
  for (const engine::Button* b : buttons) {
    if (under && !Below(b->transform(), under->transform())) continue;
    for (const engine::CallbackEntry& e : b->onClick.Entries())
      if (e.operation == operation && e.target && e.target->template GetComponent<T>()) return b;
  }
  return nullptr;
}

}  // namespace

void BotShopper::Poll(engine::World& world, double now, engine::RawInputFrame& frame) {
  if (lifting_) {
    lifting_.reset();  // listed for one frame, gone the next: a tap
    return;
  }
  if (now < nextDecision_) return;
  nextDecision_ = now + kSecondsBetweenTaps;
  const std::string path = NextTap(world);
  if (path.empty()) return;
  const engine::TapCheck check = engine::UiProbe::CheckTap(world, path);
  if (!check.ok) return;  // covered or on its way: look again next time
  frame.AddContact({nextId_++, check.at, true});
  lifting_ = check.at;
}

std::string BotShopper::NextTap(engine::World& world) const {
  const game::SpellCollection* catalogue = game::SpellCollection::Instance();
  if (!catalogue) return {};
  const Goal goal = Choose(*catalogue);
  game::UiSpellPanel* details = game::UiSpellPanel::Instance();
  game::UiSpellBookPanel* book = game::UiSpellBookPanel::Instance();

  if (Shown(details)) {
    if (goal.spell && details->spell.Get() == goal.spell && details->ButtonText)
      return details->ButtonText->transform().Parent()->gameObject().Path();
    const engine::Button* close = ButtonCalling<game::UiSpellPanel>(world, "GoOut", &details->gameObject());
    return close ? close->gameObject().Path() : std::string();
  }
  if (Shown(book)) {
    if (!goal.spell) {
      const engine::Button* close = ButtonCalling<game::UiSpellBookPanel>(world, "GoOut", &book->gameObject());
      return close ? close->gameObject().Path() : std::string();
    }
    const auto collection = static_cast<size_t>(goal.spell->CollectionIndex);
    if (collection < book->Toggles.size())
      if (const game::UiAnimatedToggleSpellPanel* tab = book->Toggles[collection].Get(); tab && !tab->IsOn())
        return tab->gameObject().Path();
    std::vector<game::UiSpellPageRow*> rows;
    book->gameObject().GetComponentsInChildren(rows);
    for (const game::UiSpellPageRow* row : rows)
      if (row->spellEntity.Get() == goal.spell && row->Button) return row->Button->gameObject().Path();
    return {};
  }
  if (!goal.spell) return {};
  const engine::Button* opener = ButtonCalling<game::UiSpellBookPanel>(world, "GoIn", nullptr);
  return opener ? opener->gameObject().Path() : std::string();
}

}  // namespace app
