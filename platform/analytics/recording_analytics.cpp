/*
 * Stores an owned copy of each event, as the name is only a view, then notifies the subscribers.
 */
#include "platform/analytics/analytics_service.h"

namespace platform {

void RecordingAnalytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
  sent_.push_back({std::string(name), params});
  events_.Notify({name, params});
}

}  // namespace platform
