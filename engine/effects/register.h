#pragma once
// Registers the effect components (Light, LineRenderer) with the reflection registry, so content can
// place them on objects. Called once at start-up with the other libraries' registration functions.
namespace engine {

class TypeRegistry;

void RegisterEffectTypes(TypeRegistry& registry);

}  // namespace engine
