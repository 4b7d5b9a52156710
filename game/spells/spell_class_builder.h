#pragma once
// Registers a spell class for content: a record deriving from Spell, listed by class name under a
// spell entity's Levels. Its fields register as any record's; Stat also marks a field as a statistic
// of the spell book.
//
//   RegisterSpellClass<SpellLightningBolt>(registry, "SpellLightningBolt")
//       .Field("LightningBoltPrefab", &SpellLightningBolt::LightningBoltPrefab)
//       .Stat("MaxKill", &SpellLightningBolt::MaxKill, {"Maximum kills", "{0}"});
#include "engine/core/reflection.h"
#include "game/spells/spell.h"
#include "game/spells/spell_stats.h"

namespace game {

template <typename C>
class SpellClassBuilder {
 public:
  explicit SpellClassBuilder(engine::TypeBuilder<C> builder) : builder_(builder) {}

  template <typename F>
  SpellClassBuilder& Field(const char* name, F C::*member, engine::FieldOptions options = {}) {
    builder_.Field(name, member, std::move(options));
    return *this;
  }
  template <typename F>
  SpellClassBuilder& Stat(const char* name, F C::*member, SpellStats stats, engine::FieldOptions options = {}) {
    options.display = stats.DisplayName;
    builder_.Field(name, member, std::move(options));
    SpellStats::Mark(typeid(C), std::move(stats), [member](const SpellStats& shown, const Spell& spell) {
      return shown.GetValueFormated(static_cast<const C&>(spell).*member);
    });
    return *this;
  }

 private:
  engine::TypeBuilder<C> builder_;
};

template <typename C>
SpellClassBuilder<C> RegisterSpellClass(engine::TypeRegistry& registry, const char* name) {
  static_assert(std::is_base_of_v<Spell, C>);
  engine::TypeBuilder<C> builder = registry.Record<C>(name);
  if constexpr (!std::is_same_v<C, Spell>) builder.template Base<Spell>();
  return SpellClassBuilder<C>(builder);
}

}  // namespace game
