/*
 * Turns the JSON of an animation controller into an immutable AnimatorController, or throws a
 * ContentError at the first fault found. One ControllerReader serves one load: its methods walk
 * the document and fill a single controller, looking names up in what has been filled so far. That
 * makes the order binding: parameters, then the names of the states, then their contents, so that
 * conditions and transitions can be stored as indices. A location and a field path travel down
 * through the calls so that a message can point at the exact value.
 */
#include "engine/animation/animator_controller_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/content_error.h"
#include "engine/core/field_codecs.h"
#include "engine/core/json_reader.h"

namespace engine {

namespace {
using json = nlohmann::json;

// Far beyond any authored clip, and small enough that clip times stay exact in a float.
constexpr float kMaxClipSeconds = 3600.0f;
// Clip seconds per animator second; beyond this a state's clip would skip whole loops every frame.
constexpr float kMaxStateSpeed = 100.0f;
// Counted in clip lengths, not seconds: for a clip of 2 seconds the limit of 1000 lies 2000 clip
// seconds in.
constexpr float kMaxExitTime = 1000.0f;

// Builds the field path of a message: "transitions[0]" and "to" give "transitions[0].to", while an
// empty prefix gives "to" without a leading dot.
std::string Join(const std::string& prefix, const std::string& key) { return prefix.empty() ? key : prefix + "." + key; }
std::string Indexed(const char* list, size_t i) { return fmt::format("{}[{}]", list, i); }

// Curves hold no references; the codec wants a context all the same.
class CurveLoadContext final : public LoadContext {
 public:
  // A null result with a reason set is how this context turns a reference down.
  Object* ResolveReference(const std::string&, std::string& reason) override {
    reason = "an animation controller refers to no objects";
    return nullptr;
  }
  // Runs the fixup at once instead of keeping it: with no references to wait for, there is no
  // later moment at which it would have to run.
  void Defer(std::function<void()> fixup) override { fixup(); }
};

// Holds the controller under construction in c_. Methods that look up names or add tracks depend
// on what earlier steps have put there, so they can't be called in any other order than the one
// Read uses.
class ControllerReader {
 public:
  ControllerReader(const std::string& file, const AnimatedPropertyRegistry& properties)
      : file_(file), properties_(properties) {}

  // Can be called once per reader, since the finished controller is moved out at the end. On a
  // fault the exception leaves c_ half filled, and it is then discarded together with the reader.
  AnimatorController Read(const json& doc, std::string name) {
    c_.name = std::move(name);
    if (!doc.is_object()) Fail("", "", "expected an object with \"parameters\" and \"states\", got " + JsonKind(doc));
    CheckKeys(doc, {"defaultState", "parameters", "states", "anyStateTransitions"}, "", "");
    // Has to come before the states and the transitions from any state: ReadCondition finds a
    // parameter's index and type in c_.parameters. Without the key the list stays empty and any
    // condition is refused.
    if (const json* p = Member(doc, "parameters")) ReadParameters(*p);
    const json* states = Member(doc, "states");
    if (!states) Fail("", "states", "missing: a controller needs at least one state");
    // An empty list is refused too, because the state machine always plays some state and looks it
    // up by index.
    if (!states->is_array() || states->empty()) Fail("", "states", "expected a non-empty list of states");
    // The first of two passes over the list: this one fixes the index of each state, the next
    // fills in the rest.
    ReadStateNames(*states);
    for (size_t i = 0; i < states->size(); ++i) ReadState(i, (*states)[i]);
    if (const json* any = Member(doc, "anyStateTransitions")) {
      if (!any->is_array()) Fail("", "anyStateTransitions", "expected a list of transitions, got " + JsonKind(*any));
      // An empty location is passed, as these transitions belong to no state; their messages start
      // at "anyStateTransitions[0]" instead.
      for (size_t i = 0; i < any->size(); ++i)
        c_.anyStateTransitions.push_back(ReadTransition((*any)[i], Indexed("anyStateTransitions", i), "", true));
    }
    // Needs the names of the states in place. Without the key, defaultState keeps the value that a
    // new AnimatorController starts with.
    if (const json* d = Member(doc, "defaultState")) {
      if (!d->is_string()) Fail("", "defaultState", "expected a state name, got " + JsonKind(*d));
      c_.defaultState = c_.FindState(d->get<std::string>());
      if (c_.defaultState < 0) Fail("", "defaultState", "no state named \"" + d->get<std::string>() + "\"");
    }
    // The move is spelled out because c_ is a member: a plain return would copy the whole
    // controller.
    return std::move(c_);
  }

 private:
  // Being marked noreturn matters to the callers: they test a pointer, call Fail and then
  // dereference the pointer without an else. A version that returned would let them run on into a
  // null pointer.
  [[noreturn]] void Fail(const std::string& where, const std::string& field, const std::string& reason) const {
    throw ContentError(file_, where, field, reason);
  }

  // Every value is read through the one reader, so kinds, ranges and keys are refused as in any file.
  JsonReader At(const json& v, const std::string& where, const std::string& field) const {
    return JsonReader(v, file_, where, field);
  }

  // Gives null only when the key is absent. A key written with the value null still counts as
  // present and goes on to the check of its kind. The pointer leads into the document, which must
  // outlive its use.
  static const json* Member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }

  // Refusing unknown keys is what brings a misspelt optional key to light: "lop" for "loop" would
  // otherwise leave the state at its default without a word.
  void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed, const std::string& where,
                 const std::string& prefix) const {
    At(object, where, prefix).OnlyKeys(allowed);
  }

  // Hands back v itself, a reference into the document and not a copy. Callers run it before
  // CheckKeys and Member, so that a value of the wrong kind is reported with a description of what
  // was expected.
  const json& RequireObject(const json& v, const std::string& where, const std::string& field, const char* what) const {
    At(v, where, field).ExpectObject(what);
    return v;
  }

  float Number(const json& v, const std::string& where, const std::string& field, NumberRange range = {}) const {
    return At(v, where, field).Float(range);
  }

  int WholeNumber(const json& v, const std::string& where, const std::string& field) const {
    return At(v, where, field).Int();
  }

  std::string Text(const json& v, const std::string& where, const std::string& field) const {
    return At(v, where, field).Text();
  }

  bool Flag(const json& v, const std::string& where, const std::string& field) const { return At(v, where, field).Bool(); }

  // ---- parameters --------------------------------------------------------------------------------

  void ReadParameters(const json& list) {
    if (!list.is_array()) Fail("", "parameters", "expected a list of parameters, got " + JsonKind(list));
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = Indexed("parameters", i);
      const json& p = RequireObject(list[i], where, "", "an object with \"name\" and \"type\"");
      CheckKeys(p, {"name", "type", "default"}, where, "");
      AnimatorParameter param;
      const json* name = Member(p, "name");
      if (!name) Fail(where, "name", "missing");
      param.name = Text(*name, where, "name");
      // Only earlier parameters are in c_ at this point, as each is added at the end of its round.
      // The index found is therefore the position of the first definition in the file.
      if (int other = c_.FindParameter(param.name); other >= 0)
        Fail(where, "name", fmt::format("parameter \"{}\" is already defined by parameters[{}]", param.name, other));
      const json* type = Member(p, "type");
      if (!type) Fail(where, "type", "missing");
      // A type that isn't a string becomes "", which matches no name below and so ends in the same
      // message as an unknown name, with the value quoted as written.
      const std::string t = type->is_string() ? type->get<std::string>() : "";
      if (t == "float") param.type = AnimatorParameterType::Float;
      else if (t == "int") param.type = AnimatorParameterType::Int;
      else if (t == "bool") param.type = AnimatorParameterType::Bool;
      else if (t == "trigger") param.type = AnimatorParameterType::Trigger;
      else Fail(where, "type", "expected \"float\", \"int\", \"bool\" or \"trigger\", got " + Excerpt(type->dump()));
      if (const json* d = Member(p, "default")) {
        // The type decides how the default is read, so it has to be settled first.
        switch (param.type) {
          case AnimatorParameterType::Float: param.defaultFloat = Number(*d, where, "default"); break;
          case AnimatorParameterType::Int: param.defaultInt = WholeNumber(*d, where, "default"); break;
          case AnimatorParameterType::Bool: param.defaultBool = Flag(*d, where, "default"); break;
          case AnimatorParameterType::Trigger: Fail(where, "default", "a trigger has no default: it starts unset");
        }
      }
      c_.parameters.push_back(std::move(param));
    }
  }

  // ---- states ------------------------------------------------------------------------------------

  std::string StateWhere(size_t i) const { return fmt::format("states[{}] \"{}\"", i, c_.states[i].name); }

  // Names first, so that transitions may lead to states defined further down.
  void ReadStateNames(const json& states) {
    // Adds exactly one state per list entry, in file order, so index i means the same in the
    // document and in c_.states. ReadState and the stored destinations rely on that. Other keys
    // are left for ReadState to check.
    for (size_t i = 0; i < states.size(); ++i) {
      const std::string where = Indexed("states", i);
      const json& s = RequireObject(states[i], where, "", "an object with \"name\" and \"length\"");
      const json* name = Member(s, "name");
      if (!name) Fail(where, "name", "missing");
      AnimatorState state;
      state.name = Text(*name, where, "name");
      // Names must be unique because transitions and defaultState refer to states by name alone.
      if (int other = c_.FindState(state.name); other >= 0)
        Fail(where, "name", fmt::format("state \"{}\" is already defined by states[{}]", state.name, other));
      c_.states.push_back(std::move(state));
    }
  }

  void ReadState(size_t i, const json& s) {
    // The name is known from the first pass, so messages can show both index and name, as in:
    // states[2] "Run".
    const std::string where = StateWhere(i);
    // The reference stays valid throughout, since c_.states doesn't grow after ReadStateNames.
    AnimatorState& state = c_.states[i];
    CheckKeys(s, {"name", "length", "loop", "speed", "events", "curves", "transitions"}, where, "");
    const json* length = Member(s, "length");
    if (!length) Fail(where, "length", "missing: the clip's length in seconds");
    // Read before events and curves, whose times are checked against it. Zero must stay excluded:
    // the state machine divides by the length to count loops and takes the clip time modulo it.
    state.length = Number(*length, where, "length", NumberRange::Above(0, kMaxClipSeconds));
    if (const json* loop = Member(s, "loop")) state.loop = Flag(*loop, where, "loop");
    // Zero is allowed and holds the clip still; the state machine checks for it before dividing by
    // the speed.
    if (const json* speed = Member(s, "speed")) state.speed = Number(*speed, where, "speed", {0, kMaxStateSpeed});
    if (const json* events = Member(s, "events")) {
      if (!events->is_array()) Fail(where, "events", "expected a list of events, got " + JsonKind(*events));
      for (size_t e = 0; e < events->size(); ++e) state.events.push_back(ReadEvent((*events)[e], where, Indexed("events", e), state.length));
      // The state machine raises events in list order within a loop, so they must be sorted by
      // time. Stable sorting keeps file order among equals: times 0.5, 0.2, 0.5 become 0.2, then
      // the first 0.5, then the second.
      std::stable_sort(state.events.begin(), state.events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (const json* curves = Member(s, "curves")) {
      if (!curves->is_array()) Fail(where, "curves", "expected a list of curves, got " + JsonKind(*curves));
      for (size_t k = 0; k < curves->size(); ++k) ReadCurve((*curves)[k], where, Indexed("curves", k), state);
      // Brings the channels of one track next to each other, in channel order. Two curves can't
      // compare equal here, as ReadCurve refuses a second one for the same track and channel.
      std::stable_sort(state.curves.begin(), state.curves.end(), [](const StateCurve& a, const StateCurve& b) {
        return a.track != b.track ? a.track < b.track : a.channel < b.channel;
      });
    }
    if (const json* transitions = Member(s, "transitions")) {
      if (!transitions->is_array()) Fail(where, "transitions", "expected a list of transitions, got " + JsonKind(*transitions));
      for (size_t t = 0; t < transitions->size(); ++t)
        state.transitions.push_back(ReadTransition((*transitions)[t], where, Indexed("transitions", t), false));
    }
  }

  // Reads one event of a clip. The length is that of the state, already converted to float, and
  // prefix is the event's own field path, such as "events[3]".
  AnimationEvent ReadEvent(const json& e, const std::string& where, const std::string& prefix, float length) const {
    RequireObject(e, where, prefix, "an object with \"time\" and \"operation\"");
    CheckKeys(e, {"time", "operation", "arg", "path"}, where, prefix);
    AnimationEvent event;
    const json* time = Member(e, "time");
    if (!time) Fail(where, Join(prefix, "time"), "missing");
    // Compared in single precision, as the clip keeps both: an event written at the clip's end stays in.
    event.time = Number(*time, where, Join(prefix, "time"), {0, kMaxClipSeconds});
    // A time of 0.1 in a clip of length 0.1 passes, because both went through the same rounding to
    // float.
    if (event.time > length)
      Fail(where, Join(prefix, "time"), fmt::format("expected a time within the clip, 0 to {} seconds, got {}", length, event.time));
    const json* op = Member(e, "operation");
    if (!op) Fail(where, Join(prefix, "operation"), "missing");
    event.operation = Text(*op, where, Join(prefix, "operation"));
    if (const json* arg = Member(e, "arg")) {
      const std::string field = Join(prefix, "arg");
      // The integer test must precede the general number test, which holds for integers as well.
      // So 2 is stored through WholeNumber and 2.0 through Number.
      if (arg->is_boolean()) event.arg = arg->get<bool>();
      else if (arg->is_number_integer()) event.arg = WholeNumber(*arg, where, field);
      else if (arg->is_number()) event.arg = Number(*arg, where, field);
      else if (arg->is_string()) event.arg = arg->get<std::string>();
      else Fail(where, field, "expected a number, true/false or a text, got " + JsonKind(*arg));
    }
    if (const json* p = Member(e, "path")) {
      if (!p->is_string()) Fail(where, Join(prefix, "path"), "expected a text, got " + JsonKind(*p));
      event.path = p->get<std::string>();
      // Unlike the path of a curve, this one may lead upwards, so LeadsUp isn't asked.
      if (!ValidPath(event.path))
        Fail(where, Join(prefix, "path"), "\"" + event.path + "\" is not a path of child names or \"..\" (\"Body/Arm\", \"..\")");
    }
    return event;
  }

  // Lists what may be animated, for the message about an unknown property. A property
  // "localPosition" with the channels x, y and z shows as "localPosition.{x,y,z}", one without
  // channels by its bare name.
  std::string KnownProperties() const {
    std::string s;
    for (const std::string& name : properties_.Names()) {
      const AnimatedProperty& p = *properties_.Find(name);
      std::string shown = name;
      if (!p.channels.empty()) {
        shown += ".{";
        for (size_t i = 0; i < p.channels.size(); ++i) shown += (i ? "," : "") + std::string(1, p.channels[i]);
        shown += "}";
      }
      s += (s.empty() ? "" : ", ") + shown;
    }
    return s;
  }

  // Looks at the slashes only: "/Body", "Body/" and "Body//Arm" are refused for their empty names.
  // An empty path is valid and means the animator's own object. ".." passes as a name, which is
  // why curves need LeadsUp as well.
  static bool ValidPath(const std::string& path) {
    if (path.empty()) return true;
    if (path.front() == '/' || path.back() == '/') return false;
    return path.find("//") == std::string::npos;
  }

  // Finds ".." as a whole path element: alone, first, last or in the middle. A name that merely
  // contains dots, such as "a..b", doesn't count, whereas "Body/../Arm" does, even though it ends
  // below the start.
  static bool LeadsUp(const std::string& path) {
    return path == ".." || path.starts_with("../") || path.ends_with("/..") || path.find("/../") != std::string::npos;
  }

  // {"keys": [[0, "Star"], [0.5, "Heart"]]} as the stepped curve of the numbers the names stand for.
  json NamedKeysAsNumbers(const json& curve, const AnimatedProperty& prop, const std::string& where,
                          const std::string& field) const {
    const json* keys = curve.is_object() ? Member(curve, "keys") : nullptr;
    // Exactly one key is accepted, so a curve keyed by name can't bring a "mode" of its own: the
    // stepped mode is added below.
    if (!keys || !keys->is_array() || curve.size() != 1)
      Fail(where, field, "\"" + prop.name + "\" is keyed by name: expected {\"keys\": [[time, \"Name\"], ...]}");
    json numbers = json::array();
    for (size_t i = 0; i < keys->size(); ++i) {
      const json& k = (*keys)[i];
      if (!k.is_array() || k.size() != 2 || !k[1].is_string())
        Fail(where, fmt::format("{}.keys[{}]", field, i), "expected [time, \"Name\"]");
      const std::optional<float> value = prop.valueOfName(k[1].get<std::string>());
      if (!value) Fail(where, fmt::format("{}.keys[{}]", field, i), "\"" + prop.name + "\" knows no \"" + k[1].get<std::string>() + "\"");
      // The time is passed on as it stands; checking it is left to the curve codec.
      numbers.push_back(json::array({k[0], *value}));
    }
    // If "Star" stands for 0 and "Heart" for 2, the example becomes [[0, 0], [0.5, 2]]. The
    // constant mode keeps the value at 0 until the second key; a blend would pass through 1, which
    // may be another name's number or nobody's.
    return json{{"keys", std::move(numbers)}, {"mode", "constant"}};
  }

  void ReadCurve(const json& cv, const std::string& where, const std::string& prefix, AnimatorState& state) {
    RequireObject(cv, where, prefix, "an object with \"property\" and \"curve\"");
    CheckKeys(cv, {"path", "property", "curve"}, where, prefix);
    StateCurve curve;
    std::string path;
    if (const json* p = Member(cv, "path")) {
      if (!p->is_string()) Fail(where, Join(prefix, "path"), "expected a text, got " + JsonKind(*p));
      path = p->get<std::string>();
      if (!ValidPath(path)) Fail(where, Join(prefix, "path"), "\"" + path + "\" is not a path of child names (\"Body/Arm\")");
      if (LeadsUp(path))
        Fail(where, Join(prefix, "path"), "\"" + path + "\" leads up: curves drive the animator's object and the objects below it");
    }
    const json* property = Member(cv, "property");
    if (!property) Fail(where, Join(prefix, "property"), "missing");
    const std::string target = Text(*property, where, Join(prefix, "property"));
    const AnimatedProperty* prop = nullptr;
    // Fills in both prop and the channel of the curve; prop may be dereferenced only after this
    // succeeds.
    if (!properties_.FindChannel(target, prop, curve.channel))
      Fail(where, Join(prefix, "property"), "no animated property \"" + target + "\"; known: " + KnownProperties());
    // Switching its own object off would stop the animator in the middle of its step, and nothing could
    // switch it on again: that is an event's job.
    if (path.empty() && prop->activatesObject)
      Fail(where, Join(prefix, "property"),
           "\"" + target + "\" of the animator's own object would stop the animator; give a child's path, or use an event");
    const json* keys = Member(cv, "curve");
    if (!keys) Fail(where, Join(prefix, "curve"), "missing");
    // The codec knows nothing of the controller, so its FieldError is caught and raised again
    // through Fail, which adds the file, the state and the curve's field path.
    try {
      CurveLoadContext ctx;
      if (prop->valueOfName)
        CodecFor<Curve>().Load(NamedKeysAsNumbers(*keys, *prop, where, Join(prefix, "curve")), &curve.curve, ctx);
      else
        CodecFor<Curve>().Load(*keys, &curve.curve, ctx);
    } catch (const FieldError& e) {
      Fail(where, Join(prefix, "curve"), e.what());
    }
    // Both ends are inclusive: in a clip of 1 second, keys from 0 to 1 pass and a last key at 1.2
    // is refused.
    if (curve.curve.StartTime() < 0 || curve.curve.EndTime() > state.length)
      Fail(where, Join(prefix, "curve"),
           fmt::format("keys from {} to {} seconds lie outside the clip, 0 to {} seconds", curve.curve.StartTime(),
                       curve.curve.EndTime(), state.length));
    curve.track = TrackOf(path, prop);
    // Compares track and channel together. "localPosition.x" and "localPosition.y" of "Body" share
    // a track and may both be driven; a second "localPosition.y" is refused. Other states aren't
    // looked at, so each may drive the same channel.
    for (const StateCurve& other : state.curves)
      if (other.track == curve.track && other.channel == curve.channel)
        Fail(where, Join(prefix, "property"),
             "\"" + target + "\"" + (path.empty() ? "" : " of \"" + path + "\"") + " is driven twice in this state");
    state.curves.push_back(std::move(curve));
  }

  // Gives the index of the pair of path and property, adding it on first use. Tracks are shared by
  // all states: if "Body" with one property became track 0, another state that names the pair gets
  // 0 again. Properties are compared by address and the pointer is kept in the controller, so the
  // registry's entries must outlive it and stay where they are.
  int TrackOf(const std::string& path, const AnimatedProperty* property) {
    for (size_t i = 0; i < c_.tracks.size(); ++i)
      if (c_.tracks[i].path == path && c_.tracks[i].property == property) return static_cast<int>(i);
    c_.tracks.push_back({path, property});
    return static_cast<int>(c_.tracks.size() - 1);
  }

  // ---- transitions -------------------------------------------------------------------------------

  AnimatorTransition ReadTransition(const json& t, const std::string& where, const std::string& prefix, bool fromAnyState) const {
    RequireObject(t, where, prefix, "an object with \"to\"");
    // This check and the next come before CheckKeys so that a key valid only for the other kind of
    // transition gets an explanation instead of being reported as unknown.
    if (fromAnyState && t.contains("exitTime"))
      Fail(where, Join(prefix, "exitTime"), "a transition from any state has no exit time: it would read whichever state plays");
    if (!fromAnyState && t.contains("canTransitionToSelf"))
      Fail(where, Join(prefix, "canTransitionToSelf"), "only transitions from any state take this; a state's own transition to itself names it in \"to\"");
    if (fromAnyState) CheckKeys(t, {"to", "conditions", "duration", "canTransitionToSelf"}, where, prefix);
    else CheckKeys(t, {"to", "conditions", "exitTime", "duration"}, where, prefix);
    AnimatorTransition tr;
    const json* to = Member(t, "to");
    if (!to) Fail(where, Join(prefix, "to"), "missing: the state the transition leads to");
    const std::string destination = Text(*to, where, Join(prefix, "to"));
    // Stored as an index into c_.states, which already holds every name; a state may thus lead to
    // itself or to one further down.
    tr.destination = c_.FindState(destination);
    if (tr.destination < 0) Fail(where, Join(prefix, "to"), "no state named \"" + destination + "\"");
    if (const json* conditions = Member(t, "conditions")) {
      if (!conditions->is_array()) Fail(where, Join(prefix, "conditions"), "expected a list of conditions, got " + JsonKind(*conditions));
      for (size_t i = 0; i < conditions->size(); ++i)
        tr.conditions.push_back(ReadCondition((*conditions)[i], where, Join(prefix, Indexed("conditions", i))));
    }
    if (const json* exit = Member(t, "exitTime")) {
      // A flag of its own is needed because 0 is a valid exit time. In a looping clip of 2
      // seconds, 0.9 is due at 1.8, 3.8 and so on, once per loop; 1.5 is due from 3 seconds
      // onwards.
      tr.hasExitTime = true;
      tr.exitTime = Number(*exit, where, Join(prefix, "exitTime"), {0, kMaxExitTime});
    }
    // A duration of 0 is allowed and makes a hard cut: the state machine runs no cross-fade for
    // it.
    if (const json* duration = Member(t, "duration"))
      tr.duration = Number(*duration, where, Join(prefix, "duration"), {0, kMaxClipSeconds});
    if (const json* self = Member(t, "canTransitionToSelf")) tr.canTransitionToSelf = Flag(*self, where, Join(prefix, "canTransitionToSelf"));
    // An empty "conditions" list counts as none. The state machine treats an empty list as
    // fulfilled, so such a transition would be due at every step.
    if (tr.conditions.empty() && !tr.hasExitTime)
      Fail(where, prefix, "needs conditions, an exit time or both: as it stands it would be taken every frame");
    return tr;
  }

  // The parameter comes first, since its type decides which modes exist and whether a value is
  // required, optional keys included: a trigger takes neither, a bool only a mode, a float or int
  // both.
  AnimatorCondition ReadCondition(const json& c, const std::string& where, const std::string& prefix) const {
    RequireObject(c, where, prefix, "an object with \"parameter\"");
    CheckKeys(c, {"parameter", "mode", "value"}, where, prefix);
    AnimatorCondition condition;
    const json* parameter = Member(c, "parameter");
    if (!parameter) Fail(where, Join(prefix, "parameter"), "missing");
    const std::string name = Text(*parameter, where, Join(prefix, "parameter"));
    condition.parameter = c_.FindParameter(name);
    if (condition.parameter < 0) Fail(where, Join(prefix, "parameter"), "no parameter named \"" + name + "\"");
    // The index is known to be non-negative here, so the cast can't wrap around.
    const AnimatorParameterType type = c_.parameters[static_cast<size_t>(condition.parameter)].type;
    const json* mode = Member(c, "mode");
    const json* value = Member(c, "value");
    if (type == AnimatorParameterType::Trigger) {
      if (mode) Fail(where, Join(prefix, "mode"), "\"" + name + "\" is a trigger: it takes no mode and holds while set");
      if (value) Fail(where, Join(prefix, "value"), "\"" + name + "\" is a trigger: it takes no value");
      condition.mode = AnimatorConditionMode::TriggerSet;
      return condition;
    }
    struct Mode {
      const char* name;
      AnimatorConditionMode mode;
      AnimatorParameterType type;
    };
    // Name and type together form the key: "greater" and "less" appear once for float and once for
    // int. To offer a mode for another type, add a row here and make sure that the state machine's
    // Holds can evaluate it.
    static constexpr Mode kModes[] = {
        {"greater", AnimatorConditionMode::Greater, AnimatorParameterType::Float},
        {"less", AnimatorConditionMode::Less, AnimatorParameterType::Float},
        {"equals", AnimatorConditionMode::Equals, AnimatorParameterType::Int},
        {"notEquals", AnimatorConditionMode::NotEquals, AnimatorParameterType::Int},
        {"greater", AnimatorConditionMode::Greater, AnimatorParameterType::Int},
        {"less", AnimatorConditionMode::Less, AnimatorParameterType::Int},
        {"true", AnimatorConditionMode::IsTrue, AnimatorParameterType::Bool},
        {"false", AnimatorConditionMode::IsFalse, AnimatorParameterType::Bool},
    };
    // Collects the modes of this type in table order for the message, for a bool: "true", "false".
    std::string allowed;
    for (const Mode& m : kModes)
      if (m.type == type) allowed += (allowed.empty() ? "\"" : ", \"") + std::string(m.name) + "\"";
    // A missing mode and one that isn't a string both become "", which matches no row. The message
    // below tells them apart by the pointer. JSON true without quotes is therefore refused for a
    // bool parameter.
    const std::string given = mode && mode->is_string() ? mode->get<std::string>() : "";
    bool found = false;
    for (const Mode& m : kModes)
      if (m.type == type && given == m.name) {
        condition.mode = m.mode;
        found = true;
      }
    if (!found) {
      const std::string problem = mode ? "got " + mode->dump() : std::string("missing");
      Fail(where, Join(prefix, "mode"),
           fmt::format("{}: \"{}\" is {} {} parameter, compared with {}", problem, name,
                       type == AnimatorParameterType::Int ? "an" : "a", ToString(type), allowed));
    }
    if (type == AnimatorParameterType::Bool) {
      if (value) Fail(where, Join(prefix, "value"), "\"" + name + "\" is a bool: its mode says true or false");
      return condition;
    }
    if (!value) Fail(where, Join(prefix, "value"), "missing: the number to compare \"" + name + "\" with");
    // Only the threshold that fits the type is set; Holds picks the same one by looking at the
    // parameter's type again.
    if (type == AnimatorParameterType::Float) condition.floatThreshold = Number(*value, where, Join(prefix, "value"));
    else condition.intThreshold = WholeNumber(*value, where, Join(prefix, "value"));
    return condition;
  }

  // Both references are borrowed, so the caller's file name and registry must live as long as the
  // reader.
  const std::string& file_;
  const AnimatedPropertyRegistry& properties_;
  AnimatorController c_;
};
}  // namespace

// Builds a fresh reader for each call, as Read empties it. The result is shared and const:
// playback state such as parameter values and time lives in the state machine. That machine keeps
// a bare pointer to the controller, so the handle must be held for as long as the machine runs.
AnimatorControllerHandle ReadAnimatorController(const nlohmann::json& document, std::string name, const std::string& file,
                                                const AnimatedPropertyRegistry& properties) {
  ControllerReader reader(file, properties);
  return std::make_shared<const AnimatorController>(reader.Read(document, std::move(name)));
}

}  // namespace engine
