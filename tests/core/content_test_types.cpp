/*
 * Ties the names used in JSON content to the members of the test types, in the global type
 * registry. The work sits in the initializer of a static, so any number of fixtures may call it,
 * but a call has to come before content naming these types is loaded.
 */
#include "tests/core/content_test_types.h"

#include "engine/core/reflection.h"
#include "tests/core/core_test_support.h"

namespace coretest {

void RegisterContentTypes() {
  static const bool registered = [] {
    RegisterProbe();
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    r.Asset<Spell>("Spell")
        .Field("Title", &Spell::title)
        .Field("Cost", &Spell::cost)
        .Field("Projectile", &Spell::projectile)
        .Field("Upgrade", &Spell::upgrade);
    r.Asset<Relic>("Relic").Field("Power", &Relic::power);
    // A field left out of the content keeps its member's initial value.
    r.Component<Tower>("Tower")
        .Field("Damage", &Tower::damage, {.required = true})
        .Field("Range", &Tower::range)
        .Field("Element", &Tower::element)
        .Field("Growth", &Tower::growth)
        .Field("Target", &Tower::target)
        .Field("Partner", &Tower::partner)
        .Field("Projectile", &Tower::projectile)
        .Field("Spell", &Tower::spell)
        .Field("Targets", &Tower::targets)
        .Field("OnFire", &Tower::onFire)
        .Operation("Fire", &Tower::Fire);
    return true;
  }();
  (void)registered;
}

}  // namespace coretest
