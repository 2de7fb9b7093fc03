#pragma once

#include <stdexcept>

namespace platform {

class ReviewError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The store's in-app review.
class ReviewService {
 public:
  static ReviewService& Get();
  virtual ~ReviewService() = default;

  /// Creates the store's client. Throws `ReviewError` when there is none to be had.
  virtual void Connect() = 0;
  /// Asks the store to show its rating sheet. False without a client.
  virtual bool RequestReview() = 0;
};

}  // namespace platform
