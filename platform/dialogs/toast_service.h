#pragma once
// Native toasts: a short message over the game that goes away by itself. Desktop and browser have no
// native toast, so the local implementation queues them and the game's interface draws what it takes
// from the queue; the same queue is what tests read. Alerts and the store-review prompt, beside this
// file, work the same way.
// Owns: the messages asked for and not yet drawn.
// May call: the log.
// Must not: draw, time or reorder messages: that is the game's interface. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ToastDuration { Short, Long };

struct Toast {
  std::string message;
  ToastDuration duration;
};

class ToastService {
 public:
  virtual ~ToastService() = default;
  virtual void ShowToast(std::string_view message, ToastDuration duration) = 0;
};

// Logs each toast and keeps it until the game's interface takes it to draw.
class ToastQueue final : public ToastService {
 public:
  void ShowToast(std::string_view message, ToastDuration duration) override;
  // The toasts shown since the last call, oldest first.
  std::vector<Toast> TakePending();
  const std::vector<Toast>& Pending() const { return pending_; }

 private:
  std::vector<Toast> pending_;
};

}  // namespace platform
