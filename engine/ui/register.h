#pragma once
// Registers the UI components for content ("Image": "Sprite", "Color", "Type", "FillAmount";
// "CanvasGroup": "Alpha", "BlocksRaycasts", "Interactable") and their animatable properties
// ("Image.color" rgba, "Image.fillAmount", "CanvasGroup.alpha"). Call before animation controllers load.
namespace engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
