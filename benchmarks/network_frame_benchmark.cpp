#include <benchmark/benchmark.h>

#include "app/local_servers.h"
#include "net/session/network.h"
#include "support/test_device.h"

namespace {

/// What being online costs each frame of a test: a world with nothing else, on the virtual clock.
void IdleOnlineFrame(benchmark::State& state) {
  test::TestDevice device;
  device.Start();
  app::SetUpServers(device.launch);
  engine::Instantiate(engine::LoadTemplate("net/network"));
  device.RunUntil(net::Network::IsRelayConnected);
  for (auto _ : state) device.RunFrames();
}
BENCHMARK(IdleOnlineFrame)->Name("network_idle_frame")->Unit(benchmark::kMicrosecond);

}  // namespace
