// The game's servers, for several players to share.

#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/quit_signals.h"
#include "app/server_settings.h"
#include "backend/backend.h"
#include "net/wire/message_operation.h"
#include "net/wire/session_packets.h"
#include "platform/storage/data_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::DataFolder;

constexpr const char* kFooter =
    R"(The data folder is $PISTONPARK_HOME, by default $XDG_DATA_HOME/pistonpark. The keys "sharedKey",
"scrambleTable" and "accountApiKey" of its settings.json must match those of the players, who find
this backend through {"addresses": {"gameServer": "HOST:PORT", "accountServer": "URL", "challengeApi": "URL"}}
in theirs.)";

// Binds each option to a field of `options`, so parsing writes straight into it and an option left
// out keeps the value that main put there.
void DescribeOptions(CLI::App& program, backend::BackendOptions& options) {
  const CLI::Range port(0, 65535);
  // Later options inherit this, so it must come before them for the help to show their defaults.
  program.option_defaults()->always_capture_default();
  program.add_option("--host", options.host, "The address to listen on; 0.0.0.0 for every one");
  program.add_option("--relay-port", options.relayPort, "UDP; 0 for any free one")->check(port);
  program.add_option("--game-port", options.gameServerPort, "TCP; 0 for any free one")->check(port);
  program.add_option("--account-port", options.accountPort, "TCP; 0 for any free one")->check(port);
  program.add_option("--challenge-port", options.challengePort, "TCP; 0 for any free one")
      ->check(port);
  program.add_option("--certificate", options.certificate.chain,
                     "A PEM file; without one, accounts are served on loopback only");
  program.add_option("--private-key", options.certificate.privateKey, "The certificate's key");
  program.add_option("--public-host", options.publicHost,
                     "The host at which players reach the relay, if not the one they dialled");
  program.add_option("--database", options.databaseFile,
                     "The SQLite file; by default backend.sqlite in the data folder");
  program.footer(kFooter);
}

/// Takes no lock, so that a game may run on the same folder.
void ReadDataFolder(backend::BackendOptions& options) {
  const platform::Faults noFaults;
  const DataFolder folder(DataFolder::DefaultPath(), DataFolder::Access::ReadOnly, noFaults);
  const platform::Settings settings = platform::Settings::Load(folder);
  // A malformed secret throws here, before a server has started.
  options.secrets = app::ReadLinkSecrets(settings);
  options.accountApiKey = net::account::ApiKey(settings);
  // With --database given, the data folder is not created.
  if (!options.databaseFile.empty()) return;
  // create_directories returns true only when it made the folder, so an existing one keeps its
  // permissions, while a new one is open to its owner alone.
  if (fs::create_directories(folder.Path())) fs::permissions(folder.Path(), fs::perms::owner_all);
  options.databaseFile = folder.PathOf(app::kBackendDatabaseName);
}

// The servers live as long as this call: they are built on its first line and destroyed when a
// signal ends the loop. The last three names printed are the keys that players put under
// "addresses" in their settings.
void Serve(const backend::BackendOptions& options) {
  const backend::Backend servers(options);
  fmt::print("relay {}\n", servers.RelayEndpoint().ToString());
  fmt::print("gameServer {}\n", servers.GameServerEndpoint().ToString());
  fmt::print("accountServer {}\n", servers.AccountServer().Url());
  fmt::print("challengeApi {}api/\n", servers.ChallengeServer().Url());
  // Output to a pipe is buffered in full, so without the flush a program that waits for these
  // addresses would not see them.
  std::fflush(stdout);
  while (!app::WasQuitSignalled()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace

int main(int argc, char** argv) {
  const engine::SystemClock clock;
  // These are the defaults for the command line. The database path stays empty, by which
  // ReadDataFolder can tell whether one was given.
  backend::BackendOptions options{.clock = clock,
                                  .relayPort = net::kDefaultRelayPort,
                                  .gameServerPort = net::kDefaultGameServerPort,
                                  .accountPort = net::account::kDefaultPort,
                                  .challengePort = net::account::kDefaultPort + 1};
  CLI::App program("The servers of Piston Park.", "pistonpark-backend");
  DescribeOptions(program, options);
  // On --help or a bad argument this macro returns from main, before the data folder is read or a
  // port opened.
  CLI11_PARSE(program, argc, argv);

  // Caught before the servers start, so a signal during the start is remembered and ends Serve at
  // its first check.
  app::CatchQuitSignals();
  try {
    ReadDataFolder(options);
    Serve(options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pistonpark-backend: {}\n", error.what());
    return 1;
  }
}
