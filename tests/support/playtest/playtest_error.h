#pragma once

#include <stdexcept>

namespace test {

/// A step of a playtest could not be done, or an expectation did not hold.
class PlaytestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace test
