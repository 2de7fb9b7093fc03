/*
 * Builds one more player on the running backend's lockstep and relay, then sends its session
 * request.
 */
#include "support/join_as_peer.h"

#include <list>

#include "app/local_servers.h"
#include "net/network_environment.h"

namespace test {
namespace {

// A list never moves its elements, so a returned reference survives later joins.
engine::PerRun<std::list<TestPeer>> peers;

}  // namespace

TestPeer& JoinAsPeer(net::FindSession request) {
  const app::LocalServers& servers = app::LocalServers::Get();
  net::Lockstep& lockstep = *servers.GetLockstep();
  request.gameId = net::NetworkEnvironment::Get().secrets.sharedKey;

  TestPeer& peer = peers->emplace_back(lockstep, servers.RelayEndpoint(), request.gameId);
  lockstep.EndFrame(0);
  peer.Send(request);
  lockstep.EndFrame(0);
  return peer;
}

}  // namespace test
