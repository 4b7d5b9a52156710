/*
 * Turns a C++ field type into the code that reads it from JSON, copies it and prints it, with the
 * choice made at compile time. CodecFor<T> is the way in: it hands out the FieldTraits<T> that
 * matches, and a type with no specialisation is treated as a registered record. Lists go back
 * through CodecFor for their elements, so nested types need no code of their own. Loading has two
 * steps: plain values are written at once, while references are queued on the LoadContext and
 * filled in later, so a loaded field must stay at its address until then. Faults leave as
 * FieldError, and each list on the way out puts its index in front of the reason.
 */
#pragma once
// Codecs for the field types content may hold. A game type gets one by specialising FieldTraits<T>, by
// EnumNames<E> for enumerations, or, for plain records, simply by being registered with
// TypeRegistry::Record (the default codec then loads and copies it field by field).
#include <cstdint>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/content_error.h"
#include "engine/core/data_asset.h"
#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/json_reader.h"
#include "engine/core/load_context.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace engine {

struct TypeInfo;
// Gives null for a type that was not registered; FieldTraits<T>::Type turns that into a
// FieldError.
const TypeInfo* FindRecordType(std::type_index type);
void LoadRecord(const TypeInfo& type, const nlohmann::json& value, void* record, LoadContext& ctx);
void CopyRecord(const TypeInfo& type, const void* from, void* to, CloneContext& ctx);
std::string RecordToText(const TypeInfo& type, const void* record);

std::string JsonKind(const nlohmann::json& value);

// Reads through a JsonReader and hands its reason on as a FieldError, for the loader to place:
// codecs check numbers exactly as every other reader does. A part of the value the reader went into
// leads the reason ("[1]: expected ...").
template <typename Read>
auto ReadAsField(const nlohmann::json& v, Read read) {
  try {
    return read(JsonReader(v, ""));
  } catch (const ContentError& e) {
    // The reader's field is non-empty only when the fault lies inside the value; a fault in the
    // value itself passes on the bare reason.
    throw FieldError(e.field().empty() ? e.reason() : e.field() + ": " + e.reason());
  }
}

// For an enumeration E, specialise with: static constexpr std::pair<const char*, E> values[] = {...};
template <typename E>
struct EnumNames;

// The second parameter exists for the enable_if specialisations below, which cover whole families
// of types (integers, floating point, enumerations). The default body stands at the end of the
// file and applies when none of them matches.
template <typename T, typename = void>
struct FieldTraits;

template <typename T>
const FieldCodec& CodecFor() {
  // One codec per type, built on first use and shared by every field of that type, so a codec must
  // keep no state about the field it is working on.
  static const FieldTraits<T> codec;
  return codec;
}

// Plain values: load from a JSON value, copy by assignment.
template <typename T>
struct ValueCodec : FieldCodec {
  // Plain assignment ignores the CloneContext, so this base suits only types that hold no Ref: a
  // reference copied this way would still point at the source's object.
  void Copy(const void* from, void* to, CloneContext&) const override {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
  }
};

template <>
struct FieldTraits<bool> : ValueCodec<bool> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override {
    // No conversion from numbers or texts: 1 and "true" are both refused.
    if (!v.is_boolean()) throw FieldError("expected true or false, got " + JsonKind(v));
    *static_cast<bool*>(f) = v.get<bool>();
  }
  std::string ToText(const void* f) const override { return *static_cast<const bool*>(f) ? "true" : "false"; }
  std::string TypeName() const override { return "bool"; }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : ValueCodec<T> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override {
    // The bounds are passed as int64_t, so the maximum of a 64-bit unsigned type has to be capped:
    // cast directly, it would turn into -1 and leave an empty range. A uint8_t accepts 0 to 255, a
    // uint64_t 0 to 9223372036854775807.
    constexpr auto kMax = std::numeric_limits<T>::max() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                              ? std::numeric_limits<int64_t>::max()
                              : static_cast<int64_t>(std::numeric_limits<T>::max());
    *static_cast<T*>(f) = static_cast<T>(
        ReadAsField(v, [](const JsonReader& r) { return r.Whole(static_cast<int64_t>(std::numeric_limits<T>::min()), kMax); }));
  }
  std::string ToText(const void* f) const override { return std::to_string(*static_cast<const T*>(f)); }
  std::string TypeName() const override { return "int"; }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : ValueCodec<T> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override {
    *static_cast<T*>(f) = ReadAsField(v, [](const JsonReader& r) -> T {
      if constexpr (std::is_same_v<T, float>) return r.Float();
      else return static_cast<T>(r.Number());
    });
  }
  // A float is widened to double before it is printed, so 0.1f reads as 0.10000000149011612.
  // Infinity and NaN print as null.
  std::string ToText(const void* f) const override { return nlohmann::json(*static_cast<const T*>(f)).dump(); }
  std::string TypeName() const override { return "float"; }
};

template <>
struct FieldTraits<std::string> : ValueCodec<std::string> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override {
    if (!v.is_string()) throw FieldError("expected a text, got " + JsonKind(v));
    *static_cast<std::string*>(f) = v.get<std::string>();
  }
  std::string ToText(const void* f) const override { return *static_cast<const std::string*>(f); }
  std::string TypeName() const override { return "text"; }
};

float JsonToFloat(const nlohmann::json& v, const char* what);

template <>
struct FieldTraits<Vec2> : ValueCodec<Vec2> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override;
  std::string ToText(const void* f) const override;
  std::string TypeName() const override { return "vector2"; }
};
template <>
struct FieldTraits<Vec3> : ValueCodec<Vec3> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override;
  std::string ToText(const void* f) const override;
  std::string TypeName() const override { return "vector3"; }
};
// Authored as Euler angles in degrees, [x, y, z].
template <>
struct FieldTraits<Quat> : ValueCodec<Quat> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override;
  std::string ToText(const void* f) const override;
  std::string TypeName() const override { return "rotation"; }
};
// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <>
struct FieldTraits<Color> : ValueCodec<Color> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override;
  std::string ToText(const void* f) const override;
  std::string TypeName() const override { return "colour"; }
};
template <>
struct FieldTraits<Curve> : ValueCodec<Curve> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override;
  std::string ToText(const void* f) const override;
  std::string TypeName() const override { return "curve"; }
};

// EnumNames has no general definition, so an enumeration without its table of names fails to
// compile here instead of falling through to the record codec.
template <typename E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : ValueCodec<E> {
  void Load(const nlohmann::json& v, void* f, LoadContext&) const override {
    if (v.is_string()) {
      // Names must match exactly, including case.
      for (auto& [name, value] : EnumNames<E>::values)
        if (v.get<std::string>() == name) {
          *static_cast<E*>(f) = value;
          return;
        }
      throw FieldError("unknown value \"" + v.get<std::string>() + "\"; expected one of " + Names());
    }
    // A number is accepted only if the table lists it, so a loaded field never holds an unnamed
    // value. 2.0 is not an integer to the JSON library and ends at the last throw.
    if (v.is_number_integer()) {
      for (auto& [name, value] : EnumNames<E>::values)
        if (static_cast<int64_t>(value) == v.get<int64_t>()) {
          *static_cast<E*>(f) = value;
          return;
        }
      throw FieldError("no value numbered " + v.dump() + "; expected one of " + Names());
    }
    throw FieldError("expected one of " + Names() + ", got " + JsonKind(v));
  }
  std::string ToText(const void* f) const override {
    // When two names share a value, the first in the table is printed. A value outside the table,
    // which code can still set, prints as its number.
    for (auto& [name, value] : EnumNames<E>::values)
      if (value == *static_cast<const E*>(f)) return name;
    return std::to_string(static_cast<int64_t>(*static_cast<const E*>(f)));
  }
  std::string TypeName() const override { return "enumeration"; }
  static std::string Names() {
    std::string s;
    // For names Fire and Ice this gives "Fire", "Ice" with the quotes included, ready to follow
    // "expected one of".
    for (auto& [name, value] : EnumNames<E>::values) s += (s.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return s;
  }
};

template <typename T>
struct FieldTraits<std::vector<T>> : FieldCodec {
  void Load(const nlohmann::json& v, void* f, LoadContext& ctx) const override {
    if (!v.is_array()) throw FieldError("expected a list, got " + JsonKind(v));
    auto& out = *static_cast<std::vector<T>*>(f);
    // The authored list replaces the old one instead of merging with it, and clearing first makes
    // every element start from its default value.
    out.clear();
    // Sized in full before any element loads: a Ref element queues a write to its own address,
    // which growing the vector later would leave dangling.
    out.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      ctx.fieldStack.push_back(fmt::format("[{}]", i));
      try {
        CodecFor<T>().Load(v[i], &out[i], ctx);
      } catch (const FieldError& e) {
        // The entry must come off on this path too, or later faults would be placed under a stale
        // index.
        ctx.fieldStack.pop_back();
        // Nested lists build up a path as the error passes outwards: a number at [2][0] of a list
        // of lists of texts reports "[2]: [0]: expected a text, got ...".
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
      ctx.fieldStack.pop_back();
    }
  }
  void Copy(const void* from, void* to, CloneContext& ctx) const override {
    auto& src = *static_cast<const std::vector<T>*>(from);
    auto& dst = *static_cast<std::vector<T>*>(to);
    // The two lists must be distinct, since clearing the target would otherwise empty the source
    // as well.
    dst.clear();
    dst.resize(src.size());
    // Goes element by element through the codec, not by vector assignment, so that references
    // inside the elements are mapped to the copy.
    for (size_t i = 0; i < src.size(); ++i) CodecFor<T>().Copy(&src[i], &dst[i], ctx);
  }
  std::string ToText(const void* f) const override {
    auto& v = *static_cast<const std::vector<T>*>(f);
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + CodecFor<T>().ToText(&v[i]);
    return s + "]";
  }
  std::string TypeName() const override { return "list of " + CodecFor<T>().TypeName(); }
};

// A reference to a game object, a component on one (its first of type T), or a data asset.
template <typename T>
struct FieldTraits<Ref<T>> : FieldCodec {
  static_assert(std::is_base_of_v<Object, T>);
  void Load(const nlohmann::json& v, void* f, LoadContext& ctx) const override {
    auto* ref = static_cast<Ref<T>*>(f);
    // An explicit null clears the reference straight away, with nothing to resolve.
    if (v.is_null()) {
      ref->Reset();
      return;
    }
    if (!v.is_string()) throw FieldError("expected a reference text, got " + JsonKind(v));
    std::string text = v.get<std::string>();
    // The target may not be built yet, so only the text is kept now. The text is copied, but the
    // field's address and the context are held as they are: both must outlive the queued call. A
    // bad path or a wrong type is therefore thrown when the queue runs, not from this Load.
    ctx.Defer([ref, text, &ctx] {
      std::string reason;
      Object* o = ctx.ResolveReference(text, reason);
      if (!o) throw FieldError(reason);
      *ref = Cast(o, text);
    });
  }
  // Narrows the resolved object to T or throws, never returning null. For a component the text
  // names the object that carries it, so the component is looked up there; a T that is a base
  // class also finds a derived component.
  static T* Cast(Object* o, const std::string& text) {
    if constexpr (std::is_same_v<T, GameObject>) {
      if (auto* go = dynamic_cast<GameObject*>(o)) return go;
      throw FieldError("\"" + text + "\" is not a game object");
    } else if constexpr (std::is_base_of_v<Component, T>) {
      auto* go = dynamic_cast<GameObject*>(o);
      if (!go) throw FieldError("\"" + text + "\" is not a game object");
      if (T* c = go->GetComponent<T>()) return c;
      throw FieldError("\"" + text + "\" has no component of the referenced type");
    } else {
      if (T* a = dynamic_cast<T*>(o)) return a;
      throw FieldError("\"" + text + "\" is not an asset of the referenced type");
    }
  }
  void Copy(const void* from, void* to, CloneContext& ctx) const override {
    // Map decides what the copy should refer to. The cast back is unchecked, so it relies on Map
    // returning either null or an object of the source's type.
    T* src = static_cast<const Ref<T>*>(from)->Get();
    *static_cast<Ref<T>*>(to) = static_cast<T*>(ctx.Map(src));
  }
  std::string ToText(const void* f) const override {
    T* o = static_cast<const Ref<T>*>(f)->Get();
    if (!o) return "none";
    // A component prints as the path of its object, the same form Load accepts, so the text does
    // not tell which component is meant.
    if constexpr (std::is_base_of_v<Component, T>) return o->gameObject().Path();
    else if constexpr (std::is_same_v<T, GameObject>) return o->Path();
    else return o->folder + "/" + o->name;
  }
  std::string TypeName() const override { return "reference"; }
};

// The default: a plain record registered with TypeRegistry::Record.
template <typename T, typename>
struct FieldTraits : FieldCodec {
  void Load(const nlohmann::json& v, void* f, LoadContext& ctx) const override {
    LoadRecord(Type(), v, f, ctx);
  }
  void Copy(const void* from, void* to, CloneContext& ctx) const override { CopyRecord(Type(), from, to, ctx); }
  std::string ToText(const void* f) const override { return RecordToText(Type(), f); }
  std::string TypeName() const override { return "record"; }
  // Looked up at each use, so a type without a codec or a registration still compiles and fails
  // only when a field of it is first loaded, copied or printed.
  static const TypeInfo& Type() {
    const TypeInfo* t = FindRecordType(typeid(T));
    if (!t) throw FieldError(std::string("record type not registered: ") + typeid(T).name());
    return *t;
  }
};

}  // namespace engine

namespace engine {
// Loads every key of `value` into the matching field of `object` (of registered type `type`); keys in
// `reserved` are left to the caller. Unknown keys are errors; so are missing required fields, unless
// `overridesOnly` says the object already holds a full set (a template's copy taking overrides).
void LoadFields(const TypeInfo& type, const nlohmann::json& value, void* object, LoadContext& ctx,
                std::initializer_list<const char*> reserved, bool overridesOnly = false);
}  // namespace engine
