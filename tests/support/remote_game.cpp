/*
 * Plays the game in a process of its own and steers it over standard input and output. The loop in
 * that process takes turns between answering a waiting command and running frames, each time
 * followed by a step of the script. The owner writes one command line and reads on until the view
 * that answers it comes back.
 */
#include "support/remote_game.h"

#include <chrono>
#include <iostream>

#include <unistd.h>

#include "engine/core/wall_clock.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state.h"
#include "framework/save/game_state_controller.h"
#include "framework/save/save_file.h"
#include "net/session/network.h"
#include "platform/sockets/socket_handle.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Json;
using Clock = std::chrono::steady_clock;

class RemoteLoop : private test::TestGame {
 public:
  RemoteLoop(const std::string& gameServer, const RemoteGame::Script& makeScript) {
    GameState record;
    record.player.dataVersionNumber = GameStateController::currentDataVersion;
    // Written before Start, so that the first boot already finds the terms accepted and the
    // backend's address.
    record.data["global"] = {
        {"TermsAccepted", "true"}, {"GDPRAccepted", "true"}, {"GDPRDate", "1"}};
    WriteFile(SaveFile::kName, record.ToText());
    WriteFile("settings.json",
              Json::Object({{"addresses", Json::Object({{"gameServer", gameServer}})}}).Dump());
    UseRealTime();
    clock.Set(engine::SystemClock().UtcNow());
    Start();
    RunUntil([] { return IsIdle(); }, 60);
    GameController::instance->LoadGame();
    RunUntil([] { return IsIdle(); }, 60);
    script = makeScript();
    script->game = this;
  }

  int Run() {
    while (true) {
      if (platform::SocketWatch input{STDIN_FILENO}; platform::WaitForSockets({&input, 1}, {})) {
        std::string line;
        // The end of input ends the loop just as `leave` does; the destructor of RemoteGame relies
        // on it.
        if (!std::getline(std::cin, line)) return 0;
        script->Obey(line);
        std::cout << script->View().Dump() + '\n' << std::flush;
        // Checked after the answer is out, so `leave` still gets its view.
        if (line == "leave") return 0;
      }
      RunFrames();
      script->Step();
    }
  }

 private:
  static bool IsIdle() {
    const Ref<GameController> flow = GameController::instance;
    return flow && flow->initialized && !flow->IsLoadingLevel();
  }

  std::unique_ptr<RemoteScript> script;
};

}  // namespace

RemoteGame::RemoteGame(const std::string& gameServer, const Script& script)
    : process([&] { return RemoteLoop(gameServer, script).Run(); }) {}

RemoteGame::~RemoteGame() {
  // Without this first, Wait would wait for a loop that still expects commands.
  process.EndInput();
  process.Wait();
}

Json RemoteGame::Do(const std::string& command) {
  process.WriteLine(command);
  while (true) {
    const std::string line = process.ReadLine();
    // Lines that do not begin as a JSON object, such as log output, are skipped.
    if (line.starts_with('{')) return Json::Parse(line);
  }
}

Json RemoteGame::Await(const std::function<bool(const Json&)>& condition, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    const Json view = Do();
    // The condition goes before the deadline, so even 0 seconds allow one look.
    if (condition(view)) return view;
    if (Clock::now() > deadline) throw std::runtime_error("never came to see it: " + view.Dump());
    usleep(200'000);
  }
}

Json ConnectionView() {
  return Json::Object(
      {{"online", net::Network::ConnectionStatus() == net::NetworkConnectionStatus::Connected},
       {"player", net::Network::IsConnectedToSession() ? *net::Network::playerId : 0}});
}

}  // namespace game
