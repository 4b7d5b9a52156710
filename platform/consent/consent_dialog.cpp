/*
 * Lookups walk the dialog's elements in the order they were added and pick out the wanted kind by
 * variant type, so an id only has to match within its kind. Changing a toggle stores the new state
 * before notifying, so handlers already read it.
 */
#include "platform/consent/consent_dialog.h"

namespace platform {

const ConsentToggle* ConsentDialog::FindToggle(std::string_view id) const {
  for (const Element& element : elements_)
    if (const auto* toggle = std::get_if<ConsentToggle>(&element); toggle && toggle->id == id) return toggle;
  return nullptr;
}

bool ConsentDialog::HasButton(std::string_view id) const {
  for (const Element& element : elements_)
    if (const auto* button = std::get_if<ConsentButton>(&element); button && button->id == id) return true;
  return false;
}

// An off toggle without its own off text falls back to the on text.
const ConsentText& ConsentDialog::Description(const ConsentToggle& toggle) const {
  if (!toggle.isOn && !toggle.descriptionWhenOff.empty()) return toggle.descriptionWhenOff;
  return toggle.descriptionWhenOn;
}

std::vector<ConsentToggleValue> ConsentDialog::ToggleValues() const {
  std::vector<ConsentToggleValue> values;
  for (const Element& element : elements_)
    if (const auto* toggle = std::get_if<ConsentToggle>(&element)) values.push_back({toggle->id, toggle->isOn});
  return values;
}

bool ConsentDialog::SetToggle(std::string_view id, bool isOn) {
  for (Element& element : elements_) {
    auto* toggle = std::get_if<ConsentToggle>(&element);
    // The first toggle with the id decides: if it is locked, the call fails without looking
    // further.
    if (!toggle || toggle->id != id) continue;
    if (!toggle->interactable) return false;
    if (toggle->isOn == isOn) return true;
    toggle->isOn = isOn;
    toggleStateUpdated_.Notify(toggle->id, isOn);
    return true;
  }
  return false;
}

}  // namespace platform
