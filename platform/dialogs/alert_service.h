#pragma once
// Native alerts: a title, a message and one button to close it. As with toasts, the local
// implementation queues them for the game's interface to draw, and tests read the same queue.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Alert {
  std::string title;
  std::string message;
};

class AlertService {
 public:
  virtual ~AlertService() = default;
  virtual void ShowAlert(std::string_view title, std::string_view message) = 0;
};

class AlertQueue final : public AlertService {
 public:
  void ShowAlert(std::string_view title, std::string_view message) override;
  std::vector<Alert> TakePending();
  const std::vector<Alert>& Pending() const { return pending_; }

 private:
  std::vector<Alert> pending_;
};

}  // namespace platform
