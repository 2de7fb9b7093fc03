#include "platform/services/local/local_review.h"

#include "engine/core/log.h"

namespace platform {

void LocalReview::Connect() {
  if (faults.review) throw ReviewError("The store's review service is not available");
  isConnected = true;
}

bool LocalReview::RequestReview() {
  if (!isConnected || faults.review) return false;
  engine::log::Info("Review (log only): requested");
  return true;
}

}  // namespace platform
