#pragma once

#include <algorithm>

namespace net {

/// The wait before a connection attempt: 0, 1, 2, 3, 4, 4 ... seconds from the start, and
/// 2, 3, 4, 4 ... after a connection was lost.
class ReconnectDelay {
 public:
  int Seconds() const { return seconds; }
  void NoteAttempt() { seconds = std::min(seconds + 1, kLongest); }
  void NoteSuccess() { seconds = kAfterLoss; }

 private:
  static constexpr int kAfterLoss = 2;
  static constexpr int kLongest = 4;

  int seconds = 0;
};

}  // namespace net
