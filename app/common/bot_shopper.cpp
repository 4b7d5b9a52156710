/*
 * Works out one tap at a time from what is on screen. Each decision picks a spell to buy or
 * upgrade afresh, then looks at the screens from the innermost outwards: spell details, book,
 * title prompt, main menu, first-start screen. No plan is remembered between decisions, so a tap
 * that changes nothing is simply reconsidered later. The chosen element travels as a path, which
 * UiProbe must accept before a finger goes down.
 */
#include "app/common/bot_shopper.h"

#include <limits>
#include <variant>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_probe.h"
#include "game/spells/spell_collection.h"
#include "game/ui/battle/ui_links.h"
#include "game/ui/battle/tap_to_continue.h"
#include "game/ui/menus/ui_first_fading.h"
#include "game/ui/menus/ui_hidle_panel.h"
#include "game/ui/menus/spell_book_details.h"
#include "game/ui/menus/spell_book_panel.h"
#include "game/ui/menus/spell_book_row.h"

namespace app {
namespace {

// Long enough for a panel to come in or go out between two taps.
constexpr double kSecondsBetweenTaps = 0.7;

// A null spell means there is nothing to buy or upgrade, which makes NextTap close the screens
// that are open.
struct Goal {
  game::SpellEntity* spell = nullptr;
};

Goal Choose(const game::SpellCollection& catalogue) {
  Goal cheapest;
  int price = std::numeric_limits<int>::max();
  // The strict comparison keeps the first of equal prices: with 300, 200 and 200, the second spell
  // is chosen.
  for (const auto& [index, group] : catalogue.Collections)
    for (game::SpellEntity* se : group)
      if (catalogue.PlayerCanUnlockSpell(*se) && se->Rank(1)->Price < price) {
        price = se->Rank(1)->Price;
        cheapest.spell = se;
      }
  // Any spell that can be bought comes before every upgrade, however cheap the upgrade is.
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

// The walk starts at the transform itself, so an object counts as below itself.
bool Below(const engine::Transform& t, const engine::Transform& ancestor) {
  for (const engine::Transform* at = &t; at; at = at->Parent())
    if (at == &ancestor) return true;
  return false;
}

// Whether a click entry calls `operation` on an object holding a T, itself or through a link it follows.
template <typename T>
bool Calls(const engine::CallbackEntry& e, const std::string& operation) {
  if (!e.target) return false;
  if (e.operation == operation && e.target->template GetComponent<T>()) return true;
  // Links are followed one level deep: a "Follow" among a link's own steps is not expanded. The
  // entry's argument must be a string naming the link, otherwise get_if gives null and the entry
  // does not match.
  const auto* links = e.operation == "Follow" ? e.target->template GetComponent<game::UiLinks>() : nullptr;
  const std::string* name = std::get_if<std::string>(&e.arg);
  if (!links || !name) return false;
  for (const game::UiLink& link : links->Links)
    if (link.Name == *name)
      for (const engine::CallbackEntry& step : link.OnFollow.Entries())
        if (step.operation == operation && step.target && step.target->template GetComponent<T>()) return true;
  return false;
}

// A shown button (below `under`, when given) whose click calls `operation` on a T.
template <typename T>
const engine::Button* ButtonCalling(engine::World& world, const std::string& operation, const engine::GameObject* under) {
  std::vector<engine::Button*> buttons;
  world.FindAll(buttons);
  for (const engine::Button* b : buttons) {
    if (under && !Below(b->transform(), under->transform())) continue;
    for (const engine::CallbackEntry& e : b->onClick.Entries())
      if (Calls<T>(e, operation)) return b;
  }
  return nullptr;
}

// A missing button becomes an empty path, which Poll takes as nothing to tap.
std::string PathOf(const engine::Button* b) { return b ? b->gameObject().Path() : std::string(); }

}  // namespace

void BotShopper::Poll(engine::World& world, double now, engine::RawInputFrame& frame) {
  if (lifting_) {
    lifting_.reset();  // listed for one frame, gone the next: a tap
    return;
  }
  if (now < nextDecision_) return;
  // Set before the tap is attempted, so an empty path or a refused tap also waits: a decision at
  // 10.0 allows the next at 10.7.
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
    // The button is reached as the parent of its label. If the panel shows another spell, or there
    // is no goal, the panel is closed instead, which leads back to the book.
    if (goal.spell && details->spell.Get() == goal.spell && details->ButtonText)
      return details->ButtonText->transform().Parent()->gameObject().Path();
    return PathOf(ButtonCalling<game::UiSpellPanel>(world, "GoOut", &details->gameObject()));
  }
  if (Shown(book)) {
    if (!goal.spell) {
      return PathOf(ButtonCalling<game::UiSpellBookPanel>(world, "GoOut", &book->gameObject()));
    }
    const auto collection = static_cast<size_t>(goal.spell->CollectionIndex);
    // The goal's tab must be on before its row is looked for, so switching tabs takes one decision
    // and tapping the row a later one. An index beyond the toggles skips this step.
    if (collection < book->Toggles.size())
      if (const game::UiAnimatedToggleSpellPanel* tab = book->Toggles[collection].Get(); tab && !tab->IsOn())
        return tab->gameObject().Path();
    std::vector<game::UiSpellPageRow*> rows;
    book->gameObject().GetComponentsInChildren(rows);
    for (const game::UiSpellPageRow* row : rows)
      if (row->spellEntity.Get() == goal.spell && row->Button) return row->Button->gameObject().Path();
    return {};
  }
  // Without a goal the book is not opened, so the bot stays idle in the menus.
  if (!goal.spell) return {};
  // The title's prompt at start-up waits for a tap anywhere.
  if (const game::UiFirstFading* title = game::UiFirstFading::Instance(); Shown(title) && Shown(game::TapToContinue::Instance()))
    return title->gameObject().Path();
  // The main menu's button; on the very first start, the way to the main menu first.
  if (const engine::Button* opener = ButtonCalling<game::UiSpellBookPanel>(world, "GoIn", nullptr)) {
    // The opener can be found while it cannot be tapped. Probing it here lets the search fall
    // through to the first-start screen, where returning its path would only have Poll refuse it.
    if (engine::UiProbe::CheckTap(world, PathOf(opener)).ok) return PathOf(opener);
  }
  if (const game::UiHidleFirstStartPanel* first = game::UiHidleFirstStartPanel::Instance(); Shown(first))
    return PathOf(ButtonCalling<game::UiHidlePanel>(world, "GoIn", &first->gameObject()));
  return {};
}

}  // namespace app
