#pragma once

#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "support/join_as_peer.h"
#include "support/platform_test.h"

namespace test {

/// A `PlatformTest` with the run's own backend and the game's network object, but nothing else of
/// the game. It has not connected yet, so a test may first add its types and templates.
class NetworkTest : public PlatformTest {
 protected:
  NetworkTest();

  /// Runs until the game server and the relay are both connected.
  void GoOnline();
  /// Loads a scene that holds a `NetworkScene` and these objects, written as a JSON list's items.
  net::NetworkScene& LoadTrack(std::string_view objects = "");
  /// Goes online, loads an empty track unless there is one, and joins a session by `request`.
  void JoinSession();
  /// Another player joins by `request`, and the hellos run their course.
  TestPeer& AddPeer();
  /// Runs the frames in which what either side has just sent reaches the other.
  void Deliver() { RunFrames(2); }

  net::FindSession request{.filter = "test", .minPlayers = 2, .maxPlayers = 8, .joinWindow = 60};
};

}  // namespace test
