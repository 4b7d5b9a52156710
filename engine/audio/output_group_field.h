#pragma once
// The mixer group a source plays into, as an authored field: its name ("output": "SFX"), checked
// against the current mixer's groups while the content loads, so a misspelt group stops the load with
// the file, object and field.
#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/field_codecs.h"

namespace engine {

struct OutputGroup {
  std::string name{Mixer::kMasterGroup};
};

template <>
struct FieldTraits<OutputGroup> : ValueCodec<OutputGroup> {
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
  std::string ToText(const void* field) const override { return static_cast<const OutputGroup*>(field)->name; }
  std::string TypeName() const override { return "mixer group"; }
};

}  // namespace engine
