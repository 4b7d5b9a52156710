/*
 * Loads, copies, prints and runs authored lists of calls. Load checks the shape of each entry at
 * once but leaves target and object-argument lookups to fix-ups run later by the load context,
 * because the objects they name may not be built yet. Those fix-ups write through pointers into
 * the list, so the list must keep its place and size until they have run. Invoke then works from
 * the resolved targets and looks each operation up by name in the type registry.
 */
#include "engine/core/callback_list.h"

#include <fmt/format.h>

#include <string_view>
#include <variant>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine {

// A component whose type is not registered counts as offering nothing.
bool OffersOperation(const GameObject& object, const std::string& operation) {
  for (auto& c : object.Components()) {
    const TypeInfo* t = TypeRegistry::Global().TypeOf(*c);
    if (t && t->FindOperation(operation)) return true;
  }
  return false;
}

void CallbackList::Invoke(const OperationArg& value) const {
  // Entries are read by index and none is held across a call: a callback may change the list it
  // belongs to, even make it reallocate. Once an operation is found its name is the registry's, which
  // outlives every call; the argument is copied only when it owns storage (a text).
  for (size_t i = 0; i < entries_.size(); ++i) {
    GameObject* target = entries_[i].target.Get();
    if (!target) continue;  // gone since the content loaded: nothing to tell
    std::string_view operation = entries_[i].operation;
    // With a reported value of 0.5, an entry authored with 3 passes 3 and an entry without an
    // argument passes 0.5.
    const OperationArg* arg = std::holds_alternative<std::monostate>(entries_[i].arg) ? &value : &entries_[i].arg;
    OperationArg text;
    if (std::holds_alternative<std::string>(*arg)) {
      text = *arg;
      arg = &text;
    }
    bool called = false;
    // The size is read again on each turn because an operation may add or remove components of the
    // target.
    for (size_t c = 0; c < target->Components().size(); ++c) {
      Component* comp = target->Components()[c].get();
      const TypeInfo* t = TypeRegistry::Global().TypeOf(*comp);
      const OperationInfo* op = t ? t->FindOperation(operation) : nullptr;
      if (!op) continue;
      operation = op->name;
      op->call(comp, *arg);
      called = true;
    }
    // Load has checked its entries, but Add takes any name, so a wrong one given by code first
    // shows up here.
    if (!called) LogError("{}: no component offers \"{}\"", target->Path(), operation);
  }
}

void CallbackList::Add(GameObject& target, std::string operation, OperationArg arg) {
  entries_.push_back({Ref<GameObject>(&target), std::move(operation), std::move(arg)});
}

namespace {
// The slot must be where the caller stores the result, since the object form fills it in later. A
// null gives the same empty argument as leaving "arg" out.
OperationArg LoadArg(const nlohmann::json& a, OperationArg* slot, LoadContext& ctx) {
  if (a.is_null()) return {};
  if (a.is_boolean()) return a.get<bool>();
  // Tested before is_number, which also accepts integers: 3 is read as an integer, 3.0 as a float.
  if (a.is_number_integer()) return ReadAsField(a, [](const JsonReader& r) { return r.Int(); });
  if (a.is_number()) return JsonToFloat(a, "arg");
  if (a.is_string()) return a.get<std::string>();
  if (a.is_object() && a.size() == 1 && a.contains("object") && a["object"].is_string()) {
    std::string text = a["object"].get<std::string>();
    ctx.Defer([slot, text, &ctx] {
      std::string reason;
      Object* o = ctx.ResolveReference(text, reason);
      if (!o) throw FieldError(reason);
      *slot = o->Id();
    });
    // A placeholder that the caller stores in the slot now; the fix-up overwrites it with the real
    // id, so it must run after that store.
    return ObjectId{};
  }
  throw FieldError("arg: expected a number, true/false, a text or {\"object\": \"path\"}");
}
}  // namespace

void FieldTraits<CallbackList>::Load(const nlohmann::json& v, void* f, LoadContext& ctx) const {
  auto& list = *static_cast<CallbackList*>(f);
  // An authored list replaces the one already there, such as a template's, and is never appended
  // to it.
  list.Clear();
  if (!v.is_array()) throw FieldError("expected a list of {\"target\", \"operation\", \"arg\"}, got " + JsonKind(v));
  // Sized once before the loop: the fix-ups keep pointers to entries, and growing the list later
  // would move them.
  list.Entries().resize(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    const auto& e = v[i];
    std::string at = fmt::format("[{}]", i);
    if (!e.is_object()) throw FieldError(at + ": expected {\"target\", \"operation\"}");
    for (auto& [k, _] : e.items())
      if (k != "target" && k != "operation" && k != "arg") throw FieldError(at + ": unknown entry \"" + k + "\"");
    if (!e.contains("target") || !e["target"].is_string()) throw FieldError(at + ".target: expected a reference text");
    if (!e.contains("operation") || !e["operation"].is_string()) throw FieldError(at + ".operation: expected a text");
    CallbackEntry& entry = list.Entries()[i];
    entry.operation = e["operation"].get<std::string>();
    std::string text = e["target"].get<std::string>();
    CallbackEntry* slot = &entry;
    // Both fix-ups below (the target's and an object argument's) name the entry: "Button.OnClick[2]".
    ctx.fieldStack.push_back(at);
    try {
      entry.arg = e.contains("arg") ? LoadArg(e["arg"], &entry.arg, ctx) : OperationArg{};
    } catch (const FieldError& error) {
      ctx.fieldStack.pop_back();
      // LoadArg's own reason starts with "arg: ", so the third entry reads "[2].arg: expected a
      // number, ...".
      throw FieldError(at + "." + error.what());
    }
    // The operation is checked here too, as the target's components are known to exist only once
    // the file is built.
    ctx.Defer([slot, text, &ctx] {
      std::string reason;
      // The cast gives null in two cases: nothing was found, and then the reason is set, or the
      // text named something else, such as an asset, and the reason is empty.
      auto* go = dynamic_cast<GameObject*>(ctx.ResolveReference(text, reason));
      if (!go) throw FieldError(reason.empty() ? "\"" + text + "\" is not a game object" : reason);
      if (!OffersOperation(*go, slot->operation))
        throw FieldError("\"" + text + "\" has no component offering \"" + slot->operation + "\"");
      slot->target = go;
    });
    ctx.fieldStack.pop_back();
  }
}

void FieldTraits<CallbackList>::Copy(const void* from, void* to, CloneContext& ctx) const {
  auto& src = *static_cast<const CallbackList*>(from);
  auto& dst = *static_cast<CallbackList*>(to);
  dst.Entries() = src.Entries();
  for (auto& e : dst.Entries()) {
    // The plain copy still points at the source's targets, so each goes through the clone's
    // mapping. The cast relies on a game object mapping to a game object.
    e.target = static_cast<GameObject*>(ctx.Map(e.target.Get()));
    // An id whose mapping gives nothing keeps its value.
    if (auto* id = std::get_if<ObjectId>(&e.arg))
      if (Object* o = ctx.Map(Object::Resolve(*id))) e.arg = o->Id();
  }
}

// Gives text such as "[Canvas/Options.GoIn, Audio.PlaySfx]". Arguments are left out, and a target
// that is gone prints as "none".
std::string FieldTraits<CallbackList>::ToText(const void* f) const {
  auto& list = *static_cast<const CallbackList*>(f);
  std::string s;
  for (auto& e : list.Entries())
    s += (s.empty() ? "" : ", ") + (e.target ? e.target->Path() : std::string("none")) + "." + e.operation;
  return "[" + s + "]";
}

}  // namespace engine
