#pragma once
// The properties an animation curve may drive, by name. The animation library knows only the engine
// core's own: an object's transform and its active flag. Other libraries add theirs at start-up
// (before any controller is loaded, since controllers are checked against this list), so the UI can
// expose a canvas group's alpha or an image's fill and colour without the animation library knowing
// the UI:
//
//   AnimatedPropertyRegistry::Global().AddComponent<CanvasGroup>(
//       "CanvasGroup.alpha", "",
//       [](const CanvasGroup& g, float* v) { v[0] = g.alpha; },
//       [](CanvasGroup& g, const float* v) { g.alpha = v[0]; });
//
// A property has one to four channels. A curve drives one channel, named "<property>.<letter>" for a
// property with channel letters ("localPosition.y", "Image.color.a") and by the property's name alone
// for a single value ("CanvasGroup.alpha", "active"). Built in:
//   localPosition  xyz  metres, relative to the parent
//   localRotation  xyz  Euler angles in degrees, in the order authored rotations use
//   localScale     xyz
//   active         the object's own active flag: a switch, on above 0.5, never blended; for objects
//                  below the animator only (switching its own object off would stop the animator)
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

struct AnimatedProperty {
  static constexpr int kMaxChannels = 4;

  std::string name;
  std::string channels;   // one letter per channel ("xyz", "rgba"); empty for a single value
  bool isSwitch = false;  // on/off: written as value > 0.5 and not blended in a cross-fade
  // Switches objects on and off: a controller may drive it on the objects below the animator only.
  bool activatesObject = false;
  // What the property drives on an object: the object itself or one of its components, or null when
  // the object has nothing to drive. Asked when an animator binds to its objects, never per frame.
  std::function<Object*(GameObject&)> find;
  // For a property whose keys name what it shows (an image's sprite): the number a name stands for,
  // or none for a name it does not know. Its keys are written [time, "Name"] and its curves step from
  // one key's value to the next, never through the numbers between, and are not blended in a fade.
  std::function<std::optional<float>(std::string_view)> valueOfName;
  // Reads / writes every channel of the found object at once.
  std::function<void(Object&, float*)> read;
  std::function<void(Object&, const float*)> write;
  // Optional: copies kMaxChannels floats of what the object holds for the property, as it keeps it,
  // for a property whose read converts (a rotation kept as a quaternion and read as Euler angles). An
  // animator compares it each frame to tell whether anything else has changed the property since its
  // last write, far cheaper than reading the property back.
  std::function<void(Object&, float*)> stored;

  int ChannelCount() const { return channels.empty() ? 1 : static_cast<int>(channels.size()); }
};

class AnimatedPropertyRegistry {
 public:
  // Starts with the built-in properties.
  AnimatedPropertyRegistry();
  AnimatedPropertyRegistry(const AnimatedPropertyRegistry&) = delete;
  AnimatedPropertyRegistry& operator=(const AnimatedPropertyRegistry&) = delete;

  // The registry controllers are checked against unless a library is given another.
  static AnimatedPropertyRegistry& Global();

  // Adds a property, or replaces the one of that name in place (so loaded controllers stay valid).
  void Add(AnimatedProperty property);
  // A property of the first component of type T on the object.
  template <typename T>
  void AddComponent(std::string name, std::string channels, std::function<void(const T&, float*)> read,
                    std::function<void(T&, const float*)> write) {
    AnimatedProperty p;
    p.name = std::move(name);
    p.channels = std::move(channels);
    p.find = [](GameObject& object) -> Object* { return object.GetComponent<T>(); };
    p.read = [read = std::move(read)](Object& o, float* v) { read(static_cast<const T&>(o), v); };
    p.write = [write = std::move(write)](Object& o, const float* v) { write(static_cast<T&>(o), v); };
    Add(std::move(p));
  }

  const AnimatedProperty* Find(std::string_view name) const;
  // A curve's target: "<property>.<letter>" or a single-value property's name. False if neither.
  bool FindChannel(std::string_view target, const AnimatedProperty*& property, int& channel) const;
  std::vector<std::string> Names() const;  // in registration order

 private:
  std::vector<std::unique_ptr<AnimatedProperty>> properties_;
};

}  // namespace engine
