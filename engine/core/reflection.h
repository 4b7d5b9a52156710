#pragma once
// The reflection registry: for each component, data asset and plain record type, its authored fields
// (how each loads from content, copies at instantiation and reads as text), its display metadata and the
// operations it offers by name. Types are registered explicitly at start-up by each library's
// Register...Types function, so nothing depends on static initialisation order.
//
//   registry.Component<Guard>("Guard")
//       .Base<Killable>()
//       .Field("Damage", &Guard::Damage)
//       .Field("Cooldown", &Guard::Cooldown, {.display = "Cooldown", .format = "{:.1f}s"})
//       .Operation("Restore", &Guard::Restore);
#include <functional>
#include <optional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/operation.h"

namespace engine {

class Component;
class DataAsset;
class PolymorphicRecord;
class LoadContext;
class CloneContext;
struct TypeInfo;

struct FieldOptions {
  std::string display;  // shown name, for lists of statistics (empty: not shown)
  std::string format;   // fmt format of the shown value, e.g. "{:.1f}s"
  bool required = false;
  // Loads and copies the field in place of its type's own codec: for a value with limits of its own
  // (a share from 0 to 1). It must outlive the registry, so it is normally a static.
  const FieldCodec* codec = nullptr;
};

struct FieldInfo {
  std::string name;
  FieldOptions options;
  const FieldCodec* codec = nullptr;
  std::function<void*(void*)> address;  // object -> field
};

struct OperationInfo {
  std::string name;
  std::function<void(void*, const OperationArg&)> call;  // object, argument
};

enum class TypeKind { Component, DataAsset, Record };

struct TypeInfo {
  std::string name;
  TypeKind kind = TypeKind::Record;
  std::type_index type = typeid(void);
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::function<std::unique_ptr<Component>()> makeComponent;
  std::function<std::unique_ptr<DataAsset>()> makeAsset;
  // Records deriving from PolymorphicRecord, so that a RecordList can hold them by class name.
  std::function<std::unique_ptr<PolymorphicRecord>()> makeRecord;
  // A rule a component loaded from content must keep beyond its own fields' values (one that looks at
  // its object's parent, say), run once its whole file is built: the field at fault and why, or
  // nothing. The base chain's rules run too.
  struct Fault {
    std::string field, reason;
  };
  std::function<std::optional<Fault>(const void*)> check;

  // Own fields first, then the base chain's; null if none of that name.
  const FieldInfo* FindField(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view operation) const;
  // Every field, base types first, in registration order.
  void AllFields(std::vector<const FieldInfo*>& out) const;
  bool IsA(const TypeInfo& other) const;
};

class TypeRegistry;

template <typename C>
class TypeBuilder {
 public:
  TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

  template <typename B>
  TypeBuilder& Base();

  template <typename F>
  TypeBuilder& Field(const char* name, F C::*member, FieldOptions options = {});

  TypeBuilder& Check(std::function<std::optional<TypeInfo::Fault>(const C&)> rule) {
    info_.check = [rule = std::move(rule)](const void* o) { return rule(*static_cast<const C*>(o)); };
    return *this;
  }

  TypeBuilder& Operation(const char* name, void (C::*fn)()) {
    info_.operations.push_back({name, [fn](void* o, const OperationArg&) { (static_cast<C*>(o)->*fn)(); }});
    return *this;
  }
  template <typename A>
  TypeBuilder& Operation(const char* name, void (C::*fn)(A));
  // Any other shape: the callable receives the object and the raw argument.
  TypeBuilder& Operation(const char* name, std::function<void(C&, const OperationArg&)> fn) {
    info_.operations.push_back({name, [fn](void* o, const OperationArg& a) { fn(*static_cast<C*>(o), a); }});
    return *this;
  }

 private:
  TypeRegistry& registry_;
  TypeInfo& info_;
};

class TypeRegistry {
 public:
  static TypeRegistry& Global();

  // Registering a type again returns a builder over a fresh description (so a test can re-register).
  template <typename C>
  TypeBuilder<C> Component(const std::string& name);
  template <typename C>
  TypeBuilder<C> Asset(const std::string& name);
  template <typename C>
  TypeBuilder<C> Record(const std::string& name);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <typename T>
  const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
  // The registered type of a live component (its dynamic type), or null.
  const TypeInfo* TypeOf(const engine::Component& c) const;
  const TypeInfo* TypeOf(const DataAsset& a) const;

  TypeInfo& Add(const std::string& name, TypeKind kind, std::type_index type);

 private:
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// ---- converting an operation argument to a C++ parameter --------------------------------------------

bool ArgTo(const OperationArg& arg, int& out);
bool ArgTo(const OperationArg& arg, float& out);
bool ArgTo(const OperationArg& arg, bool& out);
bool ArgTo(const OperationArg& arg, std::string& out);
std::string ArgToText(const OperationArg& arg);

}  // namespace engine

#include "engine/core/reflection_impl.h"
