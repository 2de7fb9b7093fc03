#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/sockets/endpoint.h"
#include "platform/sockets/socket_handle.h"
#include "support/temporary_folder.h"

namespace test {

/// Asks again and again in real time, for what other processes do. False if it never came true.
bool Eventually(const std::function<bool()>& condition, double limitSeconds = 60);

/// A command that runs one of our programs (`program`, beside this one) with `arguments`, its data
/// in `home`, and nothing of the desktop it was started from: no display, sound or Wayland but what
/// `environment` (words such as "DISPLAY=:5") names.
std::vector<std::string> OurProgram(std::string_view program, const std::filesystem::path& home,
                                    const std::vector<std::string>& arguments = {},
                                    const std::vector<std::string>& environment = {});

/// Another process that a test has started. It is ended when this goes, or when the test's process
/// does; then any engine error in its output that no one took fails the test.
class ProgramRun {
 public:
  /// To change its environment, begin the command with "env".
  explicit ProgramRun(std::vector<std::string> command);
  /// Runs `main` in a copy of this process, which must have no world and no other thread.
  explicit ProgramRun(const std::function<int()>& main);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  /// All that it has written to standard output and standard error so far.
  std::string Output() const;
  bool WaitForOutput(std::string_view text) const;
  /// For a test that expects engine errors: those in its output so far, which then fail nothing.
  std::vector<std::string> TakeEngineErrors();
  /// The next line of that output. Throws when none comes in a long wait.
  std::string ReadLine();
  void WriteLine(std::string line) const;
  void EndInput() const;

  void Signal(int signal) const;
  /// Its exit status, or 128 and the signal that ended it. Nothing if it is still running after a
  /// long wait, or after `seconds`.
  std::optional<int> Wait(double seconds = 60);
  pid_t Id() const { return id; }

 private:
  bool HasEnded();

  TemporaryFolder folder;
  platform::SocketHandle input;
  size_t bytesRead = 0;
  size_t errorsTaken = 0;
  pid_t id = 0;
  std::optional<int> status;
};

/// The servers' program on loopback, keeping its data in `home`, with the relay and the game server
/// on the ports given (0 for free ones) and the other services on free ones.
struct BackendRun {
  explicit BackendRun(const std::filesystem::path& home, int relayPort = 0, int gameServerPort = 0);

  ProgramRun program;
  /// Where it says that they listen.
  platform::Endpoint relay;
  platform::Endpoint gameServer;
};

}  // namespace test
