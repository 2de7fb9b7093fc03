#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temporary_folder.h"

namespace test {

/// Asks again and again in real time, for what other processes do. False if it never came true.
bool Eventually(const std::function<bool()>& condition, double limitSeconds = 60);

/// A program that a test has started. It is ended when this goes, or when the test's process does.
class ProgramRun {
 public:
  /// To change its environment, begin the command with "env".
  explicit ProgramRun(std::vector<std::string> command);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  /// All that it has written to standard output and standard error so far.
  std::string Output() const;
  bool WaitForOutput(std::string_view text) const;
  void Signal(int signal) const;
  /// Its exit status, or 128 and the signal that ended it. Nothing if it is still running after a
  /// long wait.
  std::optional<int> Wait();

 private:
  TemporaryFolder folder;
  pid_t id = 0;
  std::optional<int> status;
};

}  // namespace test
