/*
 * Turns typed registration calls into TypeInfo entries whose lambdas take a void*, hiding the
 * class and member types from the code that uses them. Component, Asset and Record create the
 * description and return a builder that refers to it, and the chained calls fill it in. Each
 * lambda casts its void* straight back to C, so callers must pass the address of the C object
 * itself.
 */
#pragma once
// Template definitions of reflection.h.
#include <type_traits>

#include "engine/core/field_codecs.h"
#include "engine/core/log.h"
#include "engine/core/polymorphic_record.h"

namespace engine {

template <typename C>
template <typename B>
TypeBuilder<C>& TypeBuilder<C>::Base() {
  static_assert(std::is_base_of_v<B, C>);
  // The base is looked up at once, so it must be registered first. Otherwise the chain ends here
  // and inherited fields are not found.
  info_.base = registry_.template Find<B>();
  if (!info_.base) LogError("reflection: base of {} registered before the base itself", info_.name);
  return *this;
}

template <typename C>
template <typename F>
TypeBuilder<C>& TypeBuilder<C>::Field(const char* name, F C::*member, FieldOptions options) {
  FieldInfo f;
  f.name = name;
  // Must read options before the next line moves it away.
  f.codec = options.codec ? options.codec : &CodecFor<F>();
  f.options = std::move(options);
  f.address = [member](void* o) -> void* { return &(static_cast<C*>(o)->*member); };
  info_.fields.push_back(std::move(f));
  return *this;
}

template <typename C>
template <typename A>
TypeBuilder<C>& TypeBuilder<C>::Operation(const char* name, void (C::*fn)(A)) {
  using Plain = std::remove_cvref_t<A>;
  // The stored lambda outlives this call, so it keeps its own copy of the name for the error
  // message.
  std::string opName = name;
  info_.operations.push_back({name, [fn, opName](void* o, const OperationArg& arg) {
                                // Plain drops const and reference, so a const std::string&
                                // parameter gets a real string to bind to. It needs a default
                                // constructor and an ArgTo overload.
                                Plain value{};
                                if (!ArgTo(arg, value)) {
                                  LogError("operation {}: argument {} is not of the expected kind", opName,
                                           ArgToText(arg));
                                  return;
                                }
                                (static_cast<C*>(o)->*fn)(value);
                              }});
  return *this;
}

template <typename C>
TypeBuilder<C> TypeRegistry::Component(const std::string& name) {
  static_assert(std::is_base_of_v<engine::Component, C>);
  TypeInfo& info = Add(name, TypeKind::Component, typeid(C));
  // A type that cannot be created this way is still registered, and can serve as a base with
  // makeComponent left empty.
  if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
    info.makeComponent = [] { return std::unique_ptr<engine::Component>(new C()); };
  return TypeBuilder<C>(*this, info);
}

template <typename C>
TypeBuilder<C> TypeRegistry::Asset(const std::string& name) {
  static_assert(std::is_base_of_v<DataAsset, C>);
  TypeInfo& info = Add(name, TypeKind::DataAsset, typeid(C));
  if constexpr (!std::is_abstract_v<C>) info.makeAsset = [] { return std::unique_ptr<DataAsset>(new C()); };
  return TypeBuilder<C>(*this, info);
}

template <typename C>
TypeBuilder<C> TypeRegistry::Record(const std::string& name) {
  TypeInfo& info = Add(name, TypeKind::Record, typeid(C));
  // Other records keep their fields but get no makeRecord, so RecordClassNamed refuses them as
  // list entries.
  if constexpr (std::is_base_of_v<PolymorphicRecord, C> && std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
    info.makeRecord = [] { return std::unique_ptr<PolymorphicRecord>(new C()); };
  return TypeBuilder<C>(*this, info);
}

}  // namespace engine
