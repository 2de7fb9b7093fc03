#pragma once

#include <string>

#include "engine/core/json.h"
#include "support/child_process.h"

namespace net {

/// A whole client in a process of its own and in real time, which plays with replicated balls.
///
/// Commands: `join`, `spoil` (10% loss, 100 ms latency), `spawn N`, `set N VALUE`, `destroy N`,
/// `drive N`, `score PLAYER VALUE` and `fetch`. Ball N is known by its lane, which lies at z = 10
/// N.
class Puppet {
 public:
  explicit Puppet(const std::string& gameServer);

  /// Carries the command out and returns what the client then sees: "online", "player", "board",
  /// and in "balls" each one's "value", "owner" and "x" by its number.
  engine::Json Do(const std::string& command = "look");
  /// Throws when the client has not come to see that within a minute.
  engine::Json Await(const std::function<bool(const engine::Json& view)>& condition);

  test::ChildProcess process;
};

}  // namespace net
