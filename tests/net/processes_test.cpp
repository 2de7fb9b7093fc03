/*
 * Plays whole scenarios between a real backend process and several client processes. The tests
 * send commands through Puppet and poll each client's JSON view until a condition from Sees,
 * SeesBall or SeesBalls holds, because changes reach the other processes only after a while.
 */
#include <csignal>
#include <list>

#include <gmock/gmock.h>

#include "engine/content/content_files.h"
#include "platform/sockets/endpoint.h"
#include "puppet.h"
#include "support/temporary_folder.h"

namespace net {
namespace {

using engine::Json;

// Captures by copy, since the returned condition outlives these parameters.
auto Sees(std::string member, Json value) {
  return [=](const Json& view) { return view[member] == value; };
}

auto SeesBall(std::string number, std::string member, Json value) {
  return [=](const Json& view) { return view["balls"][number][member] == value; };
}

auto SeesBalls(size_t count) {
  return [=](const Json& view) { return view["balls"].Size() == count; };
}

/// The backend program and whole clients, each in a process of its own.
class ProcessesTest : public testing::Test {
 protected:
  ProcessesTest() { StartBackend(); }

  // Stores the ports of the first start and passes them in again on the next, so a restarted
  // backend is found where the running clients look for it. The home folder stays the same too,
  // and with it the saved data.
  void StartBackend() {
    backend.emplace(home.Path(), relay.port, gameServer.port);
    relay = backend->relay;
    gameServer = backend->gameServer;
  }

  // Expects the new client's id to equal the number of clients, so call it only while nobody has
  // left the session.
  Puppet& Join() {
    Puppet& client = clients.emplace_back(gameServer.ToString());
    client.Await(Sees("online", true));
    client.Do("join");
    client.Await(Sees("player", clients.size()));
    return client;
  }

  test::TemporaryFolder home;
  platform::Endpoint relay;
  platform::Endpoint gameServer;
  std::optional<test::BackendRun> backend;
  // A list, because the references that Join returned must survive later joins and the removal of
  // the front. Declared after the backend, so the clients leave before it goes.
  std::list<Puppet> clients;
};

TEST_F(ProcessesTest, ObjectIsCreatedUpdatedReplayedInheritedAndDestroyed) {
  Puppet& first = Join();
  Puppet& second = Join();
  first.Do("spawn 1");
  first.Do("set 1 42");
  second.Await(SeesBall("1", "value", 42));
  // Joins after the spawn and the change, so it can know the value 42 only from a replay.
  Puppet& late = Join();
  late.Await(SeesBall("1", "value", 42));

  // Ends the first client's process; its ball must pass to player 2 and not vanish.
  clients.pop_front();
  second.Await(SeesBall("1", "owner", 2));
  second.Do("set 1 43");
  late.Await(SeesBall("1", "value", 43));
  second.Do("destroy 1");
  late.Await(SeesBalls(0));
  backend->program.Signal(SIGTERM);
  EXPECT_EQ(backend->program.Wait(), 0);
}

TEST_F(ProcessesTest, BadConnectionLosesNoObjectAndKeepsAMovingBodyInPlace) {
  for (int i = 0; i < 3; ++i) Join().Do("spoil");
  Puppet& owner = clients.front();
  for (int number = 1; number <= 30; ++number) owner.Do(fmt::format("spawn {}", number));
  owner.Do("drive 1");
  for (Puppet& client : clients) client.Await(SeesBalls(30));
  for (int number = 2; number <= 30; ++number) owner.Do(fmt::format("destroy {}", number));
  for (Puppet& client : clients) client.Await(SeesBalls(1));

  const auto x = [](const Json& view) { return view["balls"]["1"]["x"].AsFloat(); };
  owner.Await([&](const Json& view) { return x(view) > 4; });
  for (Puppet& client : clients) {
    // Asks the owner again on each poll, since its ball keeps moving meanwhile.
    client.Await([&](const Json& view) { return std::abs(x(view) - x(owner.Do())) < 0.5; });
  }
}

TEST_F(ProcessesTest, ClientFindsAKilledBackendAgainWithItsBoardsIntact) {
  Puppet& client = Join();
  client.Do("score 1 70");
  client.Do("fetch");
  const Json board =
      client.Await([](const Json& view) { return view["board"].Size() == 1; })["board"];

  // SIGKILL leaves no time to save on exit, so the score must have been stored already.
  backend->program.Signal(SIGKILL);
  backend->program.Wait();
  client.Await(Sees("online", false));
  client.Await(Sees("player", 0));
  // Sent while offline, this empties the client's board at once. The board that matches later can
  // come only from the restarted backend.
  client.Do("fetch");
  StartBackend();
  client.Await(Sees("online", true));
  client.Await(Sees("board", board));
  client.Do("join");
  client.Await(Sees("player", 1));
}

}  // namespace
}  // namespace net
