/*
 * Alerts are logged and queued in call order, with their texts copied so the caller's views may
 * expire.
 */
#include "platform/dialogs/alert_service.h"

#include <utility>

#include "engine/core/log.h"

namespace platform {

void AlertQueue::ShowAlert(std::string_view title, std::string_view message) {
  engine::Log("Alert: {}: {}", title, message);
  pending_.push_back({std::string(title), std::string(message)});
}

// Leaves the queue empty, so each alert is handed out once.
std::vector<Alert> AlertQueue::TakePending() { return std::exchange(pending_, {}); }

}  // namespace platform
