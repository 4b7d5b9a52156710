/*
 * Stores type descriptions, finds them by name or C++ type, and converts the arguments of
 * operations called by name. The name map owns each description, and the type map and the base
 * links only point to it. Field, operation and IsA searches climb those base links from the
 * derived type upwards.
 */
#include "engine/core/reflection.h"

#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/data_asset.h"

namespace engine {

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(const std::string& name, TypeKind kind, std::type_index type) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->kind = kind;
  info->type = type;
  // Taken before the move empties info. The description is a separate heap object, so its address
  // survives a rehash of either map.
  TypeInfo* raw = info.get();
  // Registering a name again destroys its earlier description; for the same class, the next line
  // points byType_ at the new one.
  byName_[name] = std::move(info);
  byType_[type] = raw;
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// The match is on the exact dynamic class: an unregistered subclass gives null even when its base
// is registered.
const TypeInfo* TypeRegistry::TypeOf(const engine::Component& c) const { return Find(std::type_index(typeid(c))); }
const TypeInfo* TypeRegistry::TypeOf(const DataAsset& a) const { return Find(std::type_index(typeid(a))); }

// The nearest match wins, so a derived field hides a base field of the same name, though AllFields
// lists both.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const OperationInfo& o : t->operations)
      if (o.name == operation) return &o;
  return nullptr;
}

void TypeInfo::AllFields(std::vector<const FieldInfo*>& out) const {
  if (base) base->AllFields(out);
  for (const FieldInfo& f : fields) out.push_back(&f);
}

// Compares descriptions by address, and a type counts as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

// Returns false and leaves out untouched when the kind does not fit. A bool true becomes 1, but a
// float such as 2.5 is refused rather than truncated.
bool ArgTo(const OperationArg& arg, int& out) {
  if (auto* i = std::get_if<int>(&arg)) return out = *i, true;
  if (auto* b = std::get_if<bool>(&arg)) return out = *b ? 1 : 0, true;
  return false;
}
bool ArgTo(const OperationArg& arg, float& out) {
  if (auto* f = std::get_if<float>(&arg)) return out = *f, true;
  if (auto* i = std::get_if<int>(&arg)) return out = static_cast<float>(*i), true;
  return false;
}
// Any nonzero int is true; floats and strings are refused.
bool ArgTo(const OperationArg& arg, bool& out) {
  if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
  if (auto* i = std::get_if<int>(&arg)) return out = *i != 0, true;
  return false;
}
bool ArgTo(const OperationArg& arg, std::string& out) {
  if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
  return false;
}

std::string ArgToText(const OperationArg& arg) {
  struct V {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(int i) const { return std::to_string(i); }
    // Prints six decimals, so 1.5 reads as 1.500000.
    std::string operator()(float f) const { return std::to_string(f); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(ObjectId id) const { return "object #" + std::to_string(id.index); }
  };
  return std::visit(V{}, arg);
}

}  // namespace engine
