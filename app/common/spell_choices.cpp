#include "app/common/spell_choices.h"

#include <fmt/format.h>

#include "game/saved_state/vell_player_prefs.h"
#include "game/spells/spell_entity.h"

namespace app {
namespace {

const game::SpellEntity& Find(const engine::ContentLibrary& content, const std::string& key, const char* flag) {
  std::vector<game::SpellEntity*> spells;
  content.LoadAll("Spells", spells);
  std::string known;
  for (const game::SpellEntity* se : spells) {
    if (se->Key == key) return *se;
    known += (known.empty() ? "" : ", ") + se->Key;
  }
  throw RunRefused(fmt::format("--{}: no spell \"{}\" (the spells are {})", flag, key, known.empty() ? "none" : known));
}

}  // namespace

void ApplySpellChoices(const RunOptions& options, const engine::ContentLibrary& content) {
  // Every name is checked before anything is saved, so a refused run leaves the saved state as it was.
  std::vector<std::pair<const game::SpellEntity*, int>> ranks;
  for (const auto& [key, rank] : options.spellRanks) ranks.emplace_back(&Find(content, key, "rank"), rank);
  std::vector<const game::SpellEntity*> active;
  for (const std::string& key : options.activeSpells) active.push_back(&Find(content, key, "active"));

  for (const auto& [se, rank] : ranks) game::VellPlayerPrefs::SetSpellRank(se->Key, rank);
  for (const game::SpellEntity* se : active) {
    // The active spell of a collection is always owned.
    if (game::VellPlayerPrefs::GetSpellRank(se->Key) < 1) game::VellPlayerPrefs::SetSpellRank(se->Key, 1);
    game::VellPlayerPrefs::SetActiveSpellKey(se->CollectionIndex, se->Key);
  }
}

}  // namespace app
