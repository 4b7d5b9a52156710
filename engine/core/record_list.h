#pragma once
// A list of records whose class is chosen per entry in content. Each entry names its class with
// "type", as a component does, and holds that class's fields:
//   "Levels": [{"type": "SpellLightningBolt", "Cooldown": 8, "MaxKill": 3}, {"type": ...}, ...]
// The class must be a registered record that derives from the list's element type T; anything else
// stops the load naming the entry's "type" field. Entries keep their authored order. Copying the list
// (a template's instance) copies every entry as its own class, field by field.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/field_codecs.h"
#include "engine/core/polymorphic_record.h"

namespace engine {

template <typename T>
using RecordList = std::vector<std::unique_ptr<T>>;

// The registered record class `name` if it derives from `base`; FieldError otherwise.
const TypeInfo& RecordClassNamed(const nlohmann::json& name, std::type_index base);
// The registered class of a record's dynamic type; FieldError if it was never registered.
const TypeInfo& RecordClassOf(const PolymorphicRecord& record);
// A new record of `type`, its fields loaded from `entry` (whose "type" key is the caller's).
std::unique_ptr<PolymorphicRecord> LoadRecordEntry(const TypeInfo& type, const nlohmann::json& entry, LoadContext& ctx);
std::unique_ptr<PolymorphicRecord> CopyRecordEntry(const PolymorphicRecord& from, CloneContext& ctx);
std::string RecordEntryToText(const PolymorphicRecord& record);

template <typename T>
struct FieldTraits<RecordList<T>> : FieldCodec {
  static_assert(std::is_base_of_v<PolymorphicRecord, T>, "a record list holds records derived from PolymorphicRecord");

  void Load(const nlohmann::json& v, void* f, LoadContext& ctx) const override {
    if (!v.is_array()) throw FieldError("expected a list, got " + JsonKind(v));
    auto& out = *static_cast<RecordList<T>*>(f);
    out.clear();
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      ctx.fieldStack.push_back("[" + std::to_string(i) + "]");
      try {
        const nlohmann::json& entry = v[i];
        if (!entry.is_object()) throw FieldError("expected an object with a \"type\", got " + JsonKind(entry));
        if (!entry.contains("type")) throw FieldError("type: missing (each entry names its class)");
        const TypeInfo& type = RecordClassNamed(entry["type"], typeid(T));
        out.push_back(Downcast(LoadRecordEntry(type, entry, ctx)));
      } catch (const FieldError& e) {
        ctx.fieldStack.pop_back();
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
      ctx.fieldStack.pop_back();
    }
  }
  void Copy(const void* from, void* to, CloneContext& ctx) const override {
    auto& src = *static_cast<const RecordList<T>*>(from);
    auto& dst = *static_cast<RecordList<T>*>(to);
    dst.clear();
    dst.reserve(src.size());
    for (const auto& record : src) dst.push_back(record ? Downcast(CopyRecordEntry(*record, ctx)) : nullptr);
  }
  std::string ToText(const void* f) const override {
    auto& v = *static_cast<const RecordList<T>*>(f);
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + (v[i] ? RecordEntryToText(*v[i]) : std::string("none"));
    return s + "]";
  }
  std::string TypeName() const override { return "list of records"; }

 private:
  // RecordClassNamed has checked the class derives from T.
  static std::unique_ptr<T> Downcast(std::unique_ptr<PolymorphicRecord> record) {
    return std::unique_ptr<T>(dynamic_cast<T*>(record.release()));
  }
};

}  // namespace engine
