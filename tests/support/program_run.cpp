#include "support/program_run.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/strings.h"

namespace test {
namespace {

constexpr std::string_view kOutputName = "output";

[[noreturn]] void Become(const std::vector<char*>& arguments, const char* outputFile) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int output = open(outputFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  execvp(arguments[0], arguments.data());
  _exit(127);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, double limitSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

ProgramRun::ProgramRun(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const std::string outputFile = folder.Path() / kOutputName;

  id = fork();
  if (id < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id == 0) Become(arguments, outputFile.c_str());
}

ProgramRun::~ProgramRun() {
  for (const int signal : {SIGTERM, SIGKILL}) {
    Signal(signal);
    Wait();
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

void ProgramRun::Signal(int signal) const {
  if (!status) kill(id, signal);
}

std::optional<int> ProgramRun::Wait() {
  Eventually([&] {
    int raw = 0;
    if (!status && waitpid(id, &raw, WNOHANG) == id) {
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return status.has_value();
  });
  return status;
}

}  // namespace test
