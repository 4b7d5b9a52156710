/*
 * Logs each toast at once and queues a copy of its text.
 */
#include "platform/dialogs/toast_service.h"

#include <utility>

#include "engine/core/log.h"

namespace platform {

void ToastQueue::ShowToast(std::string_view message, ToastDuration duration) {
  engine::Log("Toast ({}): {}", duration == ToastDuration::Short ? "short" : "long", message);
  pending_.push_back({std::string(message), duration});
}

// The exchange leaves pending_ empty, so a toast is handed out once.
std::vector<Toast> ToastQueue::TakePending() { return std::exchange(pending_, {}); }

}  // namespace platform
