#pragma once
// An editor-bound callback list: entries authored in content, each naming a target object, one of the
// operations its components offer and an optional argument. Invoking calls every entry in order, on
// every component of the target that offers the operation. Targets and operations are checked when the
// content loads, so a misspelt operation stops the load instead of silently doing nothing.
//
//   "OnClick": [{"target": "Canvas/Options", "operation": "GoIn"},
//               {"target": "Audio", "operation": "PlaySfx", "arg": 3}]
#include <string>
#include <vector>

#include "engine/core/field_codecs.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/operation.h"

namespace engine {

struct CallbackEntry {
  Ref<GameObject> target;
  std::string operation;
  OperationArg arg;
};

class CallbackList {
 public:
  void Invoke() const { Invoke(OperationArg{}); }
  // The same, with the value a control reports (a slider's value, a toggle's state): entries that
  // were authored without an argument receive it; those with one keep their own.
  void Invoke(const OperationArg& value) const;
  void Add(GameObject& target, std::string operation, OperationArg arg = {});
  void Clear() { entries_.clear(); }
  const std::vector<CallbackEntry>& Entries() const { return entries_; }
  std::vector<CallbackEntry>& Entries() { return entries_; }

 private:
  std::vector<CallbackEntry> entries_;
};

// Whether any component of the object offers the operation.
bool OffersOperation(const GameObject& object, const std::string& operation);

template <>
struct FieldTraits<CallbackList> : FieldCodec {
  void Load(const nlohmann::json& v, void* f, LoadContext& ctx) const override;
  void Copy(const void* from, void* to, CloneContext& ctx) const override;
  std::string ToText(const void* f) const override;
  std::string TypeName() const override { return "callback list"; }
};

}  // namespace engine
