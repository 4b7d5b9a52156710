#pragma once
// Reads an animation controller from its content file (content/animation/<Name>.json) and checks all
// of it: a fault stops the load with a ContentError naming the file, the state or transition by index
// and the field, e.g.
//   animation/Guard.json: states[2] "Run": transitions[0].conditions[1].parameter: no parameter named "Spd_f"
//
// The file:
//   {
//     "defaultState": "Idle",                         optional; the first state otherwise
//     "parameters": [                                 optional
//       {"name": "Speed_f", "type": "float", "default": 0},     float / int / bool take a "default"
//       {"name": "Run_t", "type": "trigger"}
//     ],
//     "states": [{
//       "name": "Idle",
//       "length": 1.0,                                clip length, seconds (> 0)
//       "loop": true, "speed": 1,                     optional: false, 1 (clip seconds per second, >= 0)
//       "events": [{"time": 0.5, "operation": "Blow", "arg": 2,      time in 0..length; arg optional:
//                   "path": ".."}],                   a number, true/false or a text; path optional:
//                                                     the object whose components are called, from
//                                                     the animator's own, with ".." for a parent
//       "curves": [{"path": "Body", "property": "localPosition.y",   path optional (the animator's own
//                   "curve": {"keys": [[0, 0], [1, 0.2]]}}],        object, or one below it); curve as
//                                                     any Curve field, its keys within 0..length;
//                                                     "active" only on an object below
//       "transitions": [{
//         "to": "Run",
//         "conditions": [{"parameter": "Speed_f", "mode": "greater", "value": 0.5}],
//         "exitTime": 0.9,                            optional, normalised time (>= 0)
//         "duration": 0.1                             optional cross-fade, seconds (>= 0)
//       }]
//     }],
//     "anyStateTransitions": [{"to": "Death", "conditions": [{"parameter": "Death_b", "mode": "true"}],
//                              "canTransitionToSelf": false}]      no exit time here
//   }
// Condition modes by parameter type: float "greater" / "less" (with a number "value"); int "equals",
// "notEquals", "greater", "less" (with a whole "value"); bool "true" / "false"; a trigger takes no mode
// and holds while it is set. A transition needs conditions, an exit time or both.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/animation/animated_property.h"
#include "engine/animation/animator_controller.h"

namespace engine {

// `file` names the source in error messages. Throws ContentError.
AnimatorControllerHandle ReadAnimatorController(const nlohmann::json& document, std::string name,
                                                const std::string& file,
                                                const AnimatedPropertyRegistry& properties = AnimatedPropertyRegistry::Global());

}  // namespace engine
