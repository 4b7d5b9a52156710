/*
 * Each request is counted and logged; nothing is shown and repeats are not filtered.
 */
#include "platform/dialogs/store_review.h"

#include "engine/core/log.h"

namespace platform {

void LoggedStoreReview::RequestReview() {
  ++requests_;
  engine::Log("Store review requested (no store prompt on this platform)");
}

}  // namespace platform
