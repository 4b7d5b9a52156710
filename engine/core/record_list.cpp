/*
 * Creates, copies and prints records whose class is known only at run time. Loading resolves the
 * authored name with RecordClassNamed and passes the result to LoadRecordEntry, while copying and
 * printing find the class from the live object through RecordClassOf. Both ways yield a TypeInfo
 * that drives the field work.
 */
#include "engine/core/record_list.h"

#include "engine/core/reflection.h"

namespace engine {

const TypeInfo& RecordClassNamed(const nlohmann::json& name, std::type_index base) {
  if (!name.is_string()) throw FieldError("type: expected the name of a class, got " + JsonKind(name));
  const TypeRegistry& registry = TypeRegistry::Global();
  const TypeInfo* baseType = registry.Find(base);
  if (!baseType) throw FieldError("type: the list's own record class is not registered");
  const TypeInfo* type = registry.Find(name.get<std::string>());
  // IsA also accepts the base class itself. A class without makeRecord is refused here because
  // LoadRecordEntry calls it unchecked.
  if (!type || type->kind != TypeKind::Record || !type->IsA(*baseType) || !type->makeRecord)
    throw FieldError("type: unknown class \"" + name.get<std::string>() + "\" (expected a registered " +
                     baseType->name + " class)");
  return *type;
}

const TypeInfo& RecordClassOf(const PolymorphicRecord& record) {
  // This looks up the exact dynamic class, so an unregistered subclass throws instead of being
  // copied as its registered base and losing fields.
  const TypeInfo* type = TypeRegistry::Global().Find(std::type_index(typeid(record)));
  if (!type || !type->makeRecord) throw FieldError(std::string("record class not registered: ") + typeid(record).name());
  return *type;
}

// Fields are addressed from the most derived object, as every registered field of the chain expects.
std::unique_ptr<PolymorphicRecord> LoadRecordEntry(const TypeInfo& type, const nlohmann::json& entry, LoadContext& ctx) {
  std::unique_ptr<PolymorphicRecord> record = type.makeRecord();
  // If a field throws, the unique_ptr destroys the partly filled record.
  LoadFields(type, entry, dynamic_cast<void*>(record.get()), ctx, {"type"});
  return record;
}

std::unique_ptr<PolymorphicRecord> CopyRecordEntry(const PolymorphicRecord& from, CloneContext& ctx) {
  const TypeInfo& type = RecordClassOf(from);
  std::unique_ptr<PolymorphicRecord> copy = type.makeRecord();
  CopyRecord(type, dynamic_cast<const void*>(&from), dynamic_cast<void*>(copy.get()), ctx);
  return copy;
}

std::string RecordEntryToText(const PolymorphicRecord& record) {
  const TypeInfo& type = RecordClassOf(record);
  return type.name + " " + RecordToText(type, dynamic_cast<const void*>(&record));
}

}  // namespace engine
