/*
 * Runs a full client in a child process and steers it over standard input and output. Puppet::Do
 * writes a command line; Client::Run reads it between two frames, lets Obey act on it and prints
 * View as one line of JSON, which Do picks out of the log. The view is printed before the next
 * frame runs, so effects that need the network show up in later views, and Await polls for them.
 */
#include "puppet.h"

#include <iostream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "app/local_servers.h"
#include "counter.h"
#include "engine/physics/rigid_body.h"
#include "net/link/server_api.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "platform/storage/settings.h"
#include "support/test_device.h"

namespace net {
namespace {

using engine::Json;
using engine::Ref;
using engine::RigidBody;
using Clock = std::chrono::steady_clock;

constexpr float kLaneWidth = 10;

// Recovers the number from the lane, as balls carry none of their own: z = 29.7 gives 2.97 and so
// ball 3. Driving pushes along x and leaves the lane alone.
int NumberOf(const Counter& ball) {
  return engine::RoundToInt(ball.Object().Position().z / kLaneWidth);
}

class Client : private test::TestDevice {
 public:
  explicit Client(const std::string& gameServer) {
    launch.isLockstep = false;
    Start();
    platform::Settings::Get().SetAddress("gameServer", gameServer);
    app::SetUpServers(launch);
    engine::Instantiate(engine::LoadTemplate("net/network"));
    AddTypes<Counter>();
    AddFile("templates/ball", R"({"components": [{"type": "RigidBody", "useGravity": false},
      {"type": "Counter", "allowOwnershipTransfer": true},
      {"type": "NetworkBody", "allowOwnershipTransfer": true}]})");
    ballPrefab = Network::Prefabs().RegisterPrefab(engine::LoadTemplate("ball"));
    AddFile("scenes/lanes", R"({"children": [{"components": [{"type": "NetworkScene"}]}]})");
    engine::Scenes::LoadNow("lanes");
  }

  int Run() {
    // The step is added to the planned time, not to the present one, so a late frame is followed
    // by shorter sleeps and the pace stays at 60 frames a second.
    for (auto nextFrame = Clock::now();; nextFrame += std::chrono::microseconds(16'667)) {
      std::this_thread::sleep_until(nextFrame);
      // Reads a line only when input is ready, so that waiting for a command does not hold up the
      // frames. Puppet::Do awaits the answer before it writes again, so no second line can sit in
      // the buffer of std::cin, where this watch would not see it.
      if (platform::SocketWatch input{STDIN_FILENO}; platform::WaitForSockets({&input, 1}, {})) {
        std::string line;
        // The end of input is the signal to leave; ~Puppet causes it.
        if (!std::getline(std::cin, line)) return 0;
        Obey(std::istringstream(line));
        std::cout << View().Dump() + '\n' << std::flush;
      }
      // Only the owner pushes, so the other copies can keep up through corrections alone.
      if (driven) driven->AddForce({1, 0, 0});
      RunFrames();
    }
  }

 private:
  // Gives an empty Ref when no ball lies in that lane. "set", "destroy" and "drive" need the ball
  // to be there already, so a test should await it first on a client that did not spawn it.
  static Ref<Counter> Ball(int number) {
    for (const Ref<Counter>& ball : engine::FindComponents<Counter>()) {
      if (NumberOf(*ball) == number) return ball;
    }
    return {};
  }

  void Obey(std::istringstream words) {
    std::string verb;
    int number = 0;
    int value = 0;
    // Words left out keep their 0. A verb without a branch, like the default "look", changes
    // nothing and just fetches a view.
    words >> verb >> number >> value;
    if (verb == "join") {
      Network::FindGameSession({.minPlayers = 2, .maxPlayers = 8, .joinWindow = 600});
    } else if (verb == "spoil") {
      Network::Simulate({.packetLoss = 10, .latency = 100});
    } else if (verb == "spawn") {
      Network::Scene()->Instantiate(*Network::playerId, ballPrefab,
                                    {.position = {0, 0, kLaneWidth * static_cast<float>(number)},
                                     .flags = GameObjectFlag::Transferrable});
    } else if (verb == "set") {
      Ball(number)->preferredNetworkChannel = DeliveryMethod::ReliableOrdered;
      Ball(number)->Set(value);
    } else if (verb == "destroy") {
      Network::Scene()->DestroyNetworkObject(Ball(number)->Object());
    } else if (verb == "drive") {
      driven = Ball(number)->GetComponent<RigidBody>();
    } else if (verb == "score") {
      ServerAPI::Instance->SendLeaderboardScore("rank", std::to_string(number), value);
    } else if (verb == "fetch") {
      // Forgetting the old board first means that a board in a later view proves a new reply.
      board = {};
      ServerAPI::Instance->FetchRankLeaderboard(0, 9, true,
                                                [this](const Json& reply) { board = reply["Lb"]; });
    }
  }

  Json View() const {
    Json balls = Json::Object();
    for (const Ref<Counter>& ball : engine::FindComponents<Counter>()) {
      balls.Set(std::to_string(NumberOf(*ball)),
                Json::Object({{"value", ball->value},
                              {"owner", ball->owner},
                              {"x", ball->Object().Position().x}}));
    }
    return Json::Object(
        {{"online", Network::ConnectionStatus() == NetworkConnectionStatus::Connected},
         {"player", Network::IsConnectedToSession() ? *Network::playerId : 0},
         {"board", board},
         {"balls", balls}});
  }

  PrefabId ballPrefab;
  Ref<RigidBody> driven;
  Json board;
};

}  // namespace

Puppet::Puppet(const std::string& gameServer) : process([&] { return Client(gameServer).Run(); }) {}

Puppet::~Puppet() {
  // Must come before the wait: Run returns only once its input has ended, so waiting first would
  // never finish.
  process.EndInput();
  process.Wait();
}

Json Puppet::Do(const std::string& command) {
  process.WriteLine(command);
  while (true) {
    const std::string line = process.ReadLine();
    if (line.starts_with('{')) return Json::Parse(line);  // the others are its log
  }
}

// Sends "look" until the view fits. The condition is tested before the deadline, so a view that
// fits is accepted even when it comes late, and the last view goes into the error.
Json Puppet::Await(const std::function<bool(const Json&)>& condition) {
  const auto deadline = Clock::now() + std::chrono::minutes(1);
  while (true) {
    Json view = Do();
    if (condition(view)) return view;
    if (Clock::now() > deadline) throw std::runtime_error("the client still sees " + view.Dump());
  }
}

}  // namespace net
