#pragma once
// Component and data asset types that the content tests author in JSON: a field of every kind the
// loader reads, references of every kind, and a required field.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/field_codecs.h"
#include "engine/math/curve.h"

namespace coretest {

enum class Element { Fire, Ice };

struct Spell : engine::DataAsset {
  std::string title;
  int cost = 0;
  engine::Ref<engine::GameObject> projectile;  // a template
  engine::Ref<Spell> upgrade;
};

struct Relic : engine::DataAsset {
  int power = 0;
};

struct Tower : engine::Component {
  int damage = 0;  // required in content
  float range = 1;
  Element element = Element::Fire;
  engine::Curve growth;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Tower> partner;
  engine::Ref<engine::GameObject> projectile;  // a template
  engine::Ref<Spell> spell;
  std::vector<engine::Ref<engine::GameObject>> targets;
  engine::CallbackList onFire;
  void Fire() { onFire.Invoke(); }
};

// Registers Probe, Tower ("Damage" required, "Range", "Element", "Growth", "Target", "Partner",
// "Projectile", "Spell", "Targets", "OnFire"; operation "Fire"), Spell ("Title", "Cost", "Projectile",
// "Upgrade") and Relic ("Power"), once per process.
void RegisterContentTypes();

}  // namespace coretest

template <>
struct engine::EnumNames<coretest::Element> {
  static constexpr std::pair<const char*, coretest::Element> values[] = {{"Fire", coretest::Element::Fire},
                                                                         {"Ice", coretest::Element::Ice}};
};
