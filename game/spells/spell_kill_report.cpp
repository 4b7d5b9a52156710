#include "game/spells/spell_kill_report.h"

#include "engine/core/context.h"

#include <string>

#include "game/spells/spells_controller.h"

namespace game {

void ReportSpellKills(std::string_view spellEntityKey, int kills) {
  // Reused, so a report in steady state builds no text on the heap.
  static engine::InContext<std::string> scratch;
  std::string& key = scratch();
  key.assign(spellEntityKey);
  if (SpellsController* controller = SpellsController::Instance()) controller->TriggerKillEvent(key, kills);
}

}  // namespace game
