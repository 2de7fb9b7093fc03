/*
 * Starts the servers and the network object for a test, then takes it online and into a session by
 * running frames until each state is reached.
 */
#include "support/network_fixture.h"

#include "app/local_servers.h"

namespace test {

using net::Network;

NetworkTest::NetworkTest() {
  app::SetUpServers(launch);
  engine::Instantiate(engine::LoadTemplate("net/network"));
}

void NetworkTest::GoOnline() {
  RunUntil([] { return Network::ConnectionStatus() == net::NetworkConnectionStatus::Connected; });
}

net::NetworkScene& NetworkTest::LoadTrack(std::string_view objects) {
  // The format call turns doubled braces into single ones. The comma is added only when objects
  // follow, which keeps the list valid JSON.
  AddFile(
      "scenes/test_track",
      fmt::format(R"({{"children": [{{"name": "Net", "components": [{{"type": "NetworkScene"}}]}}
                                        {}{}]}})",
                  objects.empty() ? "" : ",", objects));
  engine::Scenes::LoadNow("test_track");
  return *Network::Scene();
}

void NetworkTest::JoinSession() {
  GoOnline();
  if (!Network::Scene()) LoadTrack();
  Network::FindGameSession(request);
  RunUntil(Network::IsConnectedToSession);
  Deliver();
}

TestPeer& NetworkTest::AddPeer() {
  TestPeer& peer = JoinAsPeer(request);
  Deliver();
  return peer;
}

}  // namespace test
