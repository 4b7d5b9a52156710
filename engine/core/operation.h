#pragma once
// The optional argument of an operation called by name (an editor-bound callback, an animation event,
// a delayed call).
#include <string>
#include <variant>

#include "engine/core/object.h"

namespace engine {

using OperationArg = std::variant<std::monostate, int, float, bool, std::string, ObjectId>;

}  // namespace engine
