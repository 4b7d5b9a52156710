/*
 * Turns parsed JSON into vectors, rotations, colours, curves and registered records, and shows
 * them as text. LoadFields drives a record: it matches each JSON key to a registered field and
 * hands the value to that field's codec, which may lead back here through LoadRecord when the
 * field is itself a record. A failure travels the other way as a FieldError, with LoadFields
 * putting the type and key in front at each level of nesting, so the final text spells the route
 * down to the bad value. Copying walks the same registered field list, without JSON.
 */
#include "engine/core/field_codecs.h"

#include <fmt/format.h>

#include "engine/core/reflection.h"

namespace engine {

// The results are worded to follow "got " in an error. Signed and unsigned integers are separate
// JSON types and both reach the default, so 3 is "a whole number" while 3.0 is "a number".
std::string JsonKind(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::null: return "nothing";
    case nlohmann::json::value_t::boolean: return "true/false";
    case nlohmann::json::value_t::string: return "a text";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "a whole number";
  }
}

// Puts the part's name before the reader's reason, as in "y: reason", since a caller reading
// several numbers from one list could not otherwise say which was bad.
float JsonToFloat(const nlohmann::json& v, const char* what) {
  try {
    return JsonReader(v, "").Float();
  } catch (const ContentError& e) {
    throw FieldError(std::string(what) + ": " + e.reason());
  }
}

namespace {
// Checks only the list's length; the entries are checked later by JsonToFloat. Equal bounds print
// as one number ("3"), others as a range ("3 to 4").
void ExpectArray(const nlohmann::json& v, size_t minSize, size_t maxSize, const char* what) {
  if (!v.is_array() || v.size() < minSize || v.size() > maxSize)
    throw FieldError(fmt::format("expected {} as a list of {} numbers, got {}", what,
                                 minSize == maxSize ? std::to_string(minSize) : fmt::format("{} to {}", minSize, maxSize),
                                 JsonKind(v)));
}
}  // namespace

// All parts are converted before the assignment, so a bad one leaves the field as it was. The
// length check must come first because v[1] is read without a test.
void FieldTraits<Vec2>::Load(const nlohmann::json& v, void* f, LoadContext&) const {
  ExpectArray(v, 2, 2, "a 2-D vector");
  *static_cast<Vec2*>(f) = {JsonToFloat(v[0], "x"), JsonToFloat(v[1], "y")};
}
std::string FieldTraits<Vec2>::ToText(const void* f) const {
  auto& v = *static_cast<const Vec2*>(f);
  return fmt::format("({}, {})", v.x, v.y);
}

void FieldTraits<Vec3>::Load(const nlohmann::json& v, void* f, LoadContext&) const {
  ExpectArray(v, 3, 3, "a 3-D vector");
  *static_cast<Vec3*>(f) = {JsonToFloat(v[0], "x"), JsonToFloat(v[1], "y"), JsonToFloat(v[2], "z")};
}
std::string FieldTraits<Vec3>::ToText(const void* f) const {
  auto& v = *static_cast<const Vec3*>(f);
  return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

void FieldTraits<Quat>::Load(const nlohmann::json& v, void* f, LoadContext&) const {
  ExpectArray(v, 3, 3, "a rotation in degrees");
  *static_cast<Quat*>(f) = Quat::FromEulerDegrees({JsonToFloat(v[0], "x"), JsonToFloat(v[1], "y"), JsonToFloat(v[2], "z")});
}
// Converts back from the quaternion, so the angles can differ from the authored ones while
// describing the same rotation.
std::string FieldTraits<Quat>::ToText(const void* f) const {
  Vec3 e = static_cast<const Quat*>(f)->ToEulerDegrees();
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", e.x, e.y, e.z);
}

void FieldTraits<Color>::Load(const nlohmann::json& v, void* f, LoadContext&) const {
  auto& c = *static_cast<Color*>(f);
  if (v.is_string()) {
    if (!Color::FromHex(v.get<std::string>().c_str(), c)) throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  ExpectArray(v, 3, 4, "a colour");
  // Three entries give an opaque colour, with alpha 1.
  c = {JsonToFloat(v[0], "r"), JsonToFloat(v[1], "g"), JsonToFloat(v[2], "b"), v.size() == 4 ? JsonToFloat(v[3], "a") : 1.0f};
}
std::string FieldTraits<Color>::ToText(const void* f) const {
  auto& c = *static_cast<const Color*>(f);
  // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, printed as 80, and 1.2
  // prints as FF.
  auto ch = [](float x) { return static_cast<int>(Clamp01(x) * 255.0f + 0.5f); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

namespace {
// Tries the short forms first: a plain number is a constant curve, and [min, max] becomes a
// constant at max, so [2, 5] loads as 5.
Curve LoadCurve(const nlohmann::json& v) {
  if (v.is_number()) return Curve::Constant(JsonToFloat(v, "value"));
  if (v.is_array()) {
    if (v.size() != 2) throw FieldError("a curve given as a range needs [min, max]");
    return Curve::Constant(JsonToFloat(v[1], "max"));
  }
  if (!v.is_object()) throw FieldError("expected a curve: a number, a range [min, max] or {\"keys\": [...]}, got " + JsonKind(v));
  // The value of "max" may be any form this function takes, so {"min": 1, "max": {"keys": [...]}}
  // yields the keyed curve.
  if (v.contains("max")) {
    for (auto& [k, _] : v.items())
      if (k != "min" && k != "max") throw FieldError("unknown curve entry \"" + k + "\"");
    return LoadCurve(v["max"]);
  }
  CurveInterpolation mode = CurveInterpolation::Smooth;
  for (auto& [k, _] : v.items())
    if (k != "keys" && k != "mode") throw FieldError("unknown curve entry \"" + k + "\"");
  if (v.contains("mode")) {
    std::string m = v["mode"].is_string() ? v["mode"].get<std::string>() : "";
    if (m == "smooth") mode = CurveInterpolation::Smooth;
    else if (m == "linear") mode = CurveInterpolation::Linear;
    else if (m == "constant") mode = CurveInterpolation::Constant;
    else throw FieldError("curve mode: expected \"smooth\", \"linear\" or \"constant\"");
  }
  if (!v.contains("keys") || !v["keys"].is_array() || v["keys"].empty()) throw FieldError("a keyed curve needs a non-empty \"keys\" list");
  std::vector<CurveKey> keys;
  for (size_t i = 0; i < v["keys"].size(); ++i) {
    const auto& k = v["keys"][i];
    if (!k.is_array() || (k.size() != 2 && k.size() != 4))
      throw FieldError(fmt::format("keys[{}]: expected [time, value] or [time, value, in, out]", i));
    CurveKey key{JsonToFloat(k[0], "time"), JsonToFloat(k[1], "value")};
    // Giving tangents switches automatic ones off for this key alone, so both kinds can be mixed
    // in one curve.
    if (k.size() == 4) {
      key.inTangent = JsonToFloat(k[2], "in");
      key.outTangent = JsonToFloat(k[3], "out");
      key.autoTangents = false;
    }
    // Equal times are allowed, which permits a step: 0, 1, 1 passes, while 0, 2, 1 fails at
    // keys[2].
    if (!keys.empty() && key.time < keys.back().time) throw FieldError(fmt::format("keys[{}]: times must not go back", i));
    keys.push_back(key);
  }
  Curve c;
  c.SetKeys(std::move(keys), mode);
  return c;
}
}  // namespace

void FieldTraits<Curve>::Load(const nlohmann::json& v, void* f, LoadContext&) const { *static_cast<Curve*>(f) = LoadCurve(v); }
std::string FieldTraits<Curve>::ToText(const void* f) const {
  auto& c = *static_cast<const Curve*>(f);
  return fmt::format("curve of {} keys", c.Keys().size());
}

// ---- records ----------------------------------------------------------------------------------------

const TypeInfo* FindRecordType(std::type_index type) { return TypeRegistry::Global().Find(type); }

// Fields absent from the JSON keep the value the object already holds, which is what lets defaults
// and template values show through.
void LoadFields(const TypeInfo& type, const nlohmann::json& value, void* object, LoadContext& ctx,
                std::initializer_list<const char*> reserved, bool overridesOnly) {
  if (!value.is_object()) throw FieldError("expected an object with the fields of " + type.name + ", got " + JsonKind(value));
  for (auto& [key, v] : value.items()) {
    bool skip = false;
    for (const char* r : reserved) skip = skip || key == r;
    if (skip) continue;
    const FieldInfo* f = type.FindField(key);
    if (!f) throw FieldError(type.name + "." + key + ": no such field");
    // Codecs called below can read the current position from this stack, so the entry has to come
    // off on the failing path as well as the normal one.
    ctx.fieldStack.push_back(type.name + "." + key);
    try {
      f->codec->Load(v, f->address(object), ctx);
    } catch (const FieldError& e) {
      ctx.fieldStack.pop_back();
      throw FieldError(type.name + "." + key + ": " + e.what());
    }
    ctx.fieldStack.pop_back();
  }
  if (overridesOnly) return;
  std::vector<const FieldInfo*> all;
  type.AllFields(all);
  // Runs after the loading loop, so a bad value is reported before a missing field. A key that is
  // present with null counts as given.
  for (const FieldInfo* f : all)
    if (f->options.required && !value.contains(f->name)) throw FieldError(type.name + "." + f->name + ": missing (required)");
}

// Reserves no keys and always demands required fields, even when the record sits inside a
// component that is only taking overrides.
void LoadRecord(const TypeInfo& type, const nlohmann::json& value, void* record, LoadContext& ctx) {
  LoadFields(type, value, record, ctx, {});
}

// Copies through the codecs rather than by assignment so that references inside the record pass
// through the clone context. The const_cast is there because address takes a non-const pointer;
// the codec receives the source as const.
void CopyRecord(const TypeInfo& type, const void* from, void* to, CloneContext& ctx) {
  std::vector<const FieldInfo*> all;
  type.AllFields(all);
  for (const FieldInfo* f : all) f->codec->Copy(f->address(const_cast<void*>(from)), f->address(to), ctx);
}

// A length above 1 means something follows the opening brace, so the separator is skipped for the
// first field: "{A: 1, B: 2}", or "{}" with no fields.
std::string RecordToText(const TypeInfo& type, const void* record) {
  std::vector<const FieldInfo*> all;
  type.AllFields(all);
  std::string s = "{";
  for (const FieldInfo* f : all) s += (s.size() > 1 ? ", " : "") + f->name + ": " + f->codec->ToText(f->address(const_cast<void*>(record)));
  return s + "}";
}

}  // namespace engine
