/*
 * Keeps a table from spell class to its marked fields. Mark fills it, and Of walks a record's
 * class chain through it, letting each stored reader turn its field into text.
 */
#include "game/spells/spell_stats.h"

#include <fmt/format.h>
#include <map>
#include <memory>

#include "engine/core/reflection.h"
#include "game/spells/spell.h"

namespace game {
namespace {

struct Marked {
  std::unique_ptr<SpellStats> stats;  // stable address: lines point at it
  std::function<std::string(const SpellStats&, const Spell&)> read;
};

// Built at the first call, so marking works however early a class registers.
std::map<std::type_index, std::vector<Marked>>& Table() {
  static std::map<std::type_index, std::vector<Marked>> table;
  return table;
}

}  // namespace

std::string SpellStats::GetValueFormated(float value) const { return Compose(fmt::format("{:.1f}", value)); }
std::string SpellStats::GetValueFormated(int32_t value) const { return Compose(std::to_string(value)); }

std::string SpellStats::Compose(std::string_view value) const {
  std::string out;
  for (size_t i = 0; i < DisplayFormat.size(); ++i) {
    // Near the end of the text compare sees fewer than three characters and simply fails to match.
    // With "{0}s" and the value 2.5 the result is "2.5s".
    if (DisplayFormat.compare(i, 3, "{0}") == 0) {
      out += value;
      // The loop's own step skips the third character.
      i += 2;
    } else {
      out += DisplayFormat[i];
    }
  }
  return out;
}

void SpellStats::Mark(std::type_index owner, SpellStats stats, std::function<std::string(const SpellStats&, const Spell&)> read) {
  auto& marks = Table()[owner];
  // Registering a class again (a test's fresh registry) replaces its marks rather than doubling them.
  for (Marked& m : marks)
    if (m.stats->DisplayName == stats.DisplayName) {
      *m.stats = std::move(stats);
      m.read = std::move(read);
      return;
    }
  marks.push_back({std::make_unique<SpellStats>(std::move(stats)), std::move(read)});
}

std::vector<SpellStats::Line> SpellStats::Of(const Spell& spell) {
  std::vector<const engine::TypeInfo*> chain;
  // The walk runs from the record's class up to its base, so inserting at the front puts bases
  // first.
  for (const engine::TypeInfo* t = engine::TypeRegistry::Global().Find(std::type_index(typeid(spell))); t; t = t->base)
    chain.insert(chain.begin(), t);
  // A class that was never registered still shows the marks of Spell itself.
  if (chain.empty()) chain.push_back(engine::TypeRegistry::Global().Find<Spell>());
  std::vector<Line> lines;
  for (const engine::TypeInfo* t : chain) {
    if (!t) continue;
    auto it = Table().find(t->type);
    if (it == Table().end()) continue;
    for (const Marked& m : it->second) lines.push_back({m.stats.get(), m.read(*m.stats, spell)});
  }
  return lines;
}

}  // namespace game
