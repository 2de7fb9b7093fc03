/*
 * Starts another process, talks to it and sees that it ends. The child reads its standard input
 * from a socket and appends both its outputs to one file in a temporary folder, which the parent
 * reads again whenever it is asked for text, lines or engine errors. Waiting is done by polling
 * through Eventually, and HasEnded is the one place that collects the exit status. BackendRun
 * builds on this to start the servers and learn their addresses from what they print.
 */
#include "support/program_run.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/content/content_files.h"
#include "engine/core/strings.h"
#include "support/engine_errors.h"

namespace test {
namespace {

constexpr std::string_view kOutputName = "output";
constexpr int kCannotRun = 127;

[[noreturn]] void Become(const std::function<int()>& main, int input, const char* outputFile) {
  // Has the kernel end this process when its parent dies, even if the parent never reaches its
  // destructor.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // One open file serves both outputs, so their text stays in the order written. The copies that
  // dup2 makes do not carry O_CLOEXEC and so outlast an exec.
  const int output = open(outputFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  try {
    // _exit leaves without running the exit handlers and static destructors copied from the test's
    // process.
    _exit(main());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(1);
  }
}

/// The words are gathered beforehand: the copy of a process with threads must not allocate.
std::function<int()> Executing(std::vector<std::string>& command) {
  // These pointers lead into `command`, which must therefore live until the fork. The
  // constructor's parameter does.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  return [arguments] {
    // Comes back only on failure, so a program that cannot be started shows up as status 127.
    execvp(arguments[0], arguments.data());
    return kCannotRun;
  };
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, double limitSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  // The condition is tried before the clock, so it gets one look even with a limit of 0.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::vector<std::string> OurProgram(std::string_view program, const std::filesystem::path& home,
                                    const std::vector<std::string>& arguments,
                                    const std::vector<std::string>& environment) {
  std::vector<std::string> command = {"env",
                                      "-u",
                                      "DISPLAY",
                                      "-u",
                                      "WAYLAND_DISPLAY",
                                      "-u",
                                      "SDL_VIDEODRIVER",
                                      "-u",
                                      "XDG_RUNTIME_DIR",
                                      "ALSOFT_DRIVERS=none",
                                      "PISTONPARK_HOME=" + home.string()};
  // Comes after the -u options, so that DISPLAY=:5 can set again what they removed, and before the
  // program, since env takes the first word without = as the command.
  command.insert(command.end(), environment.begin(), environment.end());
  command.push_back(engine::ContentFiles::BesideProgram(program));
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

ProgramRun::ProgramRun(std::vector<std::string> command) : ProgramRun(Executing(command)) {}

ProgramRun::ProgramRun(const std::function<int()>& main) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) < 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair");
  }
  input = platform::SocketHandle(ends[0]);
  const platform::SocketHandle itsEnd(ends[1]);
  const std::string outputFile = folder.Path() / kOutputName;

  // Otherwise the child would inherit unwritten text in the stdio buffers and could write it a
  // second time.
  std::fflush(nullptr);
  id = fork();
  if (id < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id == 0) Become(main, itsEnd.Descriptor(), outputFile.c_str());
}

ProgramRun::~ProgramRun() {
  // Asks politely first and kills only what is still running after Wait's limit. For a process
  // that has ended, both rounds do nothing.
  for (const int signal : {SIGTERM, SIGKILL}) {
    Signal(signal);
    Wait();
  }
  for (const std::string& error : TakeEngineErrors()) {
    ADD_FAILURE() << "Engine error in process " << id << ": " << error;
  }
}

std::string ProgramRun::Output() const {
  std::ostringstream text;
  text << std::ifstream(folder.Path() / kOutputName).rdbuf();
  return text.str();
}

bool ProgramRun::WaitForOutput(std::string_view text) const {
  return Eventually([&] { return engine::Contains(Output(), text); });
}

std::vector<std::string> ProgramRun::TakeEngineErrors() {
  std::vector<std::string> errors = EngineErrorsIn(Output());
  // Output is read from the start each time, so errors handed out before are cut off: with 2 taken
  // and 3 in the file, only the third is returned.
  errors.erase(errors.begin(),
               errors.begin() + static_cast<std::ptrdiff_t>(std::min(errorsTaken, errors.size())));
  errorsTaken += errors.size();
  return errors;
}

std::string ProgramRun::ReadLine() {
  std::string line;
  bool isWhole = false;
  Eventually([&] {
    // Asked before reading: a process that ended between a read and this question could leave a
    // last line unseen.
    const bool isLastLook = HasEnded();
    std::ifstream file(folder.Path() / kOutputName);
    // getline sets eof when it meets the end before a newline, so a half-written line is not
    // good() and is read again from the same place.
    isWhole = std::getline(file.seekg(static_cast<std::streamoff>(bytesRead)), line).good();
    return isWhole || isLastLook;
  });
  if (!isWhole) throw std::runtime_error("A process has ended or fallen silent:\n" + Output());
  bytesRead += line.size() + 1;
  return line;
}

void ProgramRun::WriteLine(std::string line) const {
  line += '\n';
  // Without MSG_NOSIGNAL, writing to a process that has ended would kill the test with SIGPIPE.
  send(input.Descriptor(), line.data(), line.size(), MSG_NOSIGNAL);
}

void ProgramRun::EndInput() const { shutdown(input.Descriptor(), SHUT_WR); }

void ProgramRun::Signal(int signal) const {
  // Once the status has been collected, the system may give the id to another process.
  if (!status) kill(id, signal);
}

std::optional<int> ProgramRun::Wait(double seconds) {
  Eventually([&] { return HasEnded(); }, seconds);
  return status;
}

bool ProgramRun::HasEnded() {
  int raw = 0;
  if (!status && waitpid(id, &raw, WNOHANG) == id) {
    // A process ended by SIGKILL, signal 9, gives 137.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  return status.has_value();
}

namespace {

std::vector<std::string> BackendCommand(const std::filesystem::path& home, int relayPort,
                                        int gameServerPort) {
  return {"env",
          "PISTONPARK_HOME=" + home.string(),
          engine::ContentFiles::BesideProgram("pistonpark-backend"),
          "--account-port=0",
          "--challenge-port=0",
          fmt::format("--relay-port={}", relayPort),
          fmt::format("--game-port={}", gameServerPort)};
}

platform::Endpoint Announced(ProgramRun& program, std::string_view prefix) {
  std::string line;
  while (!line.starts_with(prefix)) line = program.ReadLine();
  return platform::Endpoint::Parse(line.substr(prefix.size())).value();
}

}  // namespace

// Members are set up in the order of their declaration: the program starts first, then its output
// is read. Announced drops the lines it passes over, so the relay's line must come before the game
// server's.
BackendRun::BackendRun(const std::filesystem::path& home, int relayPort, int gameServerPort)
    : program(BackendCommand(home, relayPort, gameServerPort)),
      relay(Announced(program, "relay ")),
      gameServer(Announced(program, "gameServer ")) {}

}  // namespace test
