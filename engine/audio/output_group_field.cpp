/*
 * Accepts an output group only if the current mixer already has it, so the mixer must exist before
 * such content loads. Each refusal throws before the field is written, leaving its old name.
 */
#include "engine/audio/output_group_field.h"

namespace engine {

void FieldTraits<OutputGroup>::Load(const nlohmann::json& value, void* field, LoadContext&) const {
  if (!value.is_string()) throw FieldError("expected a mixer group name, got " + JsonKind(value));
  const std::string name = value.get<std::string>();
  const Mixer* mixer = Mixer::Current();
  if (!mixer) throw FieldError("no mixer exists to find the group \"" + name + "\" in");
  if (!mixer->FindGroup(name)) throw FieldError("the mixer has no group named \"" + name + "\"");
  static_cast<OutputGroup*>(field)->name = name;
}

}  // namespace engine
