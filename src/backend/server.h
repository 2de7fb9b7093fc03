#pragma once

#include <chrono>

namespace backend {

/// One of the backend's servers. `Backend` decides on which thread it runs.
class Server {
 public:
  virtual ~Server() = default;

  /// Handles what is due, waiting up to `wait` for something to arrive.
  virtual void Poll(std::chrono::milliseconds wait) = 0;
  /// Whether `Poll` has something to do that no client is waiting on. Makes no system call.
  virtual bool HasWork() const { return false; }
};

}  // namespace backend
