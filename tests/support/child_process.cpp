/*
 * Starts a child process by fork and talks to it over a socket pair, whose far end becomes the
 * child's standard input and output. The parent returns from the constructor with `channel` and
 * `processId`, while the child enters RunChild and never comes back. Starting a program takes the
 * same path, with a `main` that calls Execute.
 */
#include "support/child_process.h"

#include <csignal>
#include <cstdio>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/content/content_files.h"

namespace test {
namespace {

bool WaitToRead(const platform::SocketHandle& channel, std::chrono::seconds timeout) {
  platform::SocketWatch watch{channel.Descriptor()};
  return platform::WaitForSockets({&watch, 1}, timeout);
}

[[noreturn]] void RunChild(const std::function<int()>& main, int channel) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // These copies lack the close-on-exec flag of the original, so they stay open in a program
  // started by execv.
  dup2(channel, STDIN_FILENO);
  dup2(channel, STDOUT_FILENO);
  int status = 1;
  try {
    status = main();
  } catch (const std::exception& error) {
    fmt::print(stderr, "A child process failed: {}\n", error.what());
  }
  // Leaves without running the exit handlers and static destructors copied from the parent.
  _exit(status);
}

int Execute(const std::string& program, std::vector<std::string> arguments) {
  std::string path = engine::ContentFiles::BesideProgram(program);
  std::vector<char*> words{path.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  execv(path.c_str(), words.data());
  // Reached only when execv fails, as success replaces the process. RunChild catches this and
  // exits with status 1.
  throw std::runtime_error("cannot run " + path);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int()>& main) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) < 0) {
    throw platform::SocketError::Last("open a channel");
  }
  channel = platform::SocketHandle(ends[0]);
  const platform::SocketHandle childsEnd(ends[1]);
  // Otherwise the child would inherit unwritten text and could send it down the channel.
  std::fflush(nullptr);
  processId = fork();
  if (processId < 0) throw std::runtime_error("cannot start a process");
  if (processId == 0) RunChild(main, childsEnd.Descriptor());
}

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           const std::string& dataFolder)
    : ChildProcess([&] {
        setenv("PISTONPARK_HOME", dataFolder.c_str(), true);
        return Execute(program, std::move(arguments));
      }) {}

ChildProcess::~ChildProcess() {
  if (processId == 0) return;
  shutdown(channel.Descriptor(), SHUT_WR);
  WaitToRead(channel, std::chrono::seconds(1));
  Stop(SIGKILL);
}

void ChildProcess::WriteLine(std::string line) {
  line += '\n';
  send(channel.Descriptor(), line.data(), line.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  char letter = 0;
  // The minute starts anew for each letter. Reading singly leaves the next line in the socket, as
  // nothing is buffered between calls.
  while (WaitToRead(channel, std::chrono::minutes(1)) &&
         read(channel.Descriptor(), &letter, 1) == 1) {
    if (letter == '\n') return line;
    line += letter;
  }
  throw std::runtime_error("a child process has ended or does not answer");
}

int ChildProcess::Stop(int signal) {
  if (processId == 0) throw std::logic_error("the process has been stopped already");
  int status = 0;
  kill(processId, signal);
  // Clearing the id makes a second Stop throw and the destructor do nothing.
  waitpid(std::exchange(processId, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
