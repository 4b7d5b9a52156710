#pragma once
// Registers the particle system component and its settings records with the reflection registry, so
// content can place particle systems on objects. Called once at start-up.
namespace engine {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& registry);

}  // namespace engine
