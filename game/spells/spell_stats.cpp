/*
 * Keeps a table from spell class to its marked fields, filled by Mark and read by Of and
 * InDisplayOrder. Both readers walk the record's class chain from base to derived and let each
 * mark's read function format its value. The lines they return point at the stored SpellStats, so
 * those objects must stay where they are.
 */
#include "game/spells/spell_stats.h"

#include <fmt/format.h>
#include <algorithm>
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

// Created at the first call, so a Mark that runs during static initialisation still finds a
// constructed table.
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
    // With "{0}s" and "2.5" the match at 0 appends the value, i += 2 and the loop's ++i step past
    // the placeholder, and the "s" is copied, giving "2.5s". Near the end compare sees fewer than
    // three characters and cannot match.
    if (DisplayFormat.compare(i, 3, "{0}") == 0) {
      out += value;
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

namespace {

// The record's class and its bases, base first.
std::vector<const engine::TypeInfo*> ClassChain(const Spell& spell) {
  std::vector<const engine::TypeInfo*> chain;
  // typeid on the reference gives the record's actual class, not Spell; each base is then put in
  // front.
  for (const engine::TypeInfo* t = engine::TypeRegistry::Global().Find(std::type_index(typeid(spell))); t; t = t->base)
    chain.insert(chain.begin(), t);
  // A class that is not registered falls back to the marks of Spell itself.
  if (chain.empty()) chain.push_back(engine::TypeRegistry::Global().Find<Spell>());
  return chain;
}

void AppendMarked(const engine::TypeInfo* t, const Spell& spell, bool reversed, std::vector<SpellStats::Line>& lines) {
  if (!t) return;
  auto it = Table().find(t->type);
  if (it == Table().end()) return;
  // Remembers where this class's lines begin, so reversing them leaves the base classes' lines
  // alone.
  const size_t from = lines.size();
  for (const Marked& m : it->second) lines.push_back({m.stats.get(), m.read(*m.stats, spell)});
  if (reversed) std::reverse(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
}

}  // namespace

std::vector<SpellStats::Line> SpellStats::Of(const Spell& spell) {
  std::vector<Line> lines;
  for (const engine::TypeInfo* t : ClassChain(spell)) AppendMarked(t, spell, false, lines);
  return lines;
}

std::vector<SpellStats::Line> SpellStats::InDisplayOrder(const Spell& spell) {
  const std::vector<const engine::TypeInfo*> chain = ClassChain(spell);
  std::vector<Line> lines;
  // Only the last class in the chain is reversed, and only if it has a base: Cooldown from the
  // base and own marks A, B come out as Cooldown, B, A.
  for (size_t i = 0; i < chain.size(); ++i) AppendMarked(chain[i], spell, i + 1 == chain.size() && i > 0, lines);
  return lines;
}

}  // namespace game
