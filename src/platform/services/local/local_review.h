#pragma once

#include "platform/faults.h"
#include "platform/services/review_service.h"

namespace platform {

/// Stands in for the store's review: a request is recorded in the log.
class LocalReview : public ReviewService {
 public:
  explicit LocalReview(const Faults& faults) : faults(faults) {}

  void Connect() override;
  bool RequestReview() override;

 private:
  const Faults& faults;
  bool isConnected = false;
};

}  // namespace platform
