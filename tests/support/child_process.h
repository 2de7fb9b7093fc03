#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sockets/socket_handle.h"

namespace test {

/// Another process, spoken to in lines through its standard input and output. It never outlives
/// the test's own process.
class ChildProcess {
 public:
  /// Runs `main` in a copy of this process, which must have no world and no other thread.
  explicit ChildProcess(const std::function<int()>& main);
  /// Runs one of the programs that lie beside the tests, on that data folder.
  ChildProcess(const std::string& program, std::vector<std::string> arguments,
               const std::string& dataFolder);
  /// Ends its input, and kills it unless it then ends by itself.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(std::string line);
  /// Throws when the process has ended or stays silent for a minute.
  std::string ReadLine();
  /// Sends the signal and returns the exit status, or -1 if the signal ended it.
  int Stop(int signal);

 private:
  platform::SocketHandle channel;
  int processId = 0;
};

}  // namespace test
