#pragma once
// The countdown shown before play resumes after a pause. The game manager shows it while the time
// scale is still 0, so its animation runs in unscaled time: each step writes its text through
// SetText, and the last one calls Resume, which lets time run and hides the countdown.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

class UiResumeTimer : public engine::Component {
 public:
  engine::Ref<engine::Text> Text;  // authored

  void SetText(std::string_view text);
  void Resume();
};

}  // namespace game
