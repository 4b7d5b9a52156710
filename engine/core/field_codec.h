#pragma once
// The interface every authored field type implements; see field_codecs.h for the built-in ones.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class LoadContext;
class CloneContext;

// How one field type loads, copies and reads as text. Codecs throw FieldError with a reason.
struct FieldCodec {
  virtual ~FieldCodec() = default;
  virtual void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const = 0;
  virtual void Copy(const void* from, void* to, CloneContext& ctx) const = 0;
  virtual std::string ToText(const void* field) const = 0;
  virtual std::string TypeName() const = 0;
};

}  // namespace engine
