#pragma once

#include <string>

#include "engine/core/json.h"
#include "support/program_run.h"

namespace net {

/// A whole client in a process of its own and in real time, which plays with replicated balls.
///
/// Commands: `join`, `spoil` (10% loss, 100 ms latency), `spawn N`, `set N VALUE`, `destroy N`,
/// `drive N`, `score PLAYER VALUE` and `fetch`. Ball N is known by its lane at z = 10 N.
class Puppet {
 public:
  explicit Puppet(const std::string& gameServer);
  /// Lets the client leave in good order.
  ~Puppet();

  /// Carries the command out and returns what the client then sees: "online", "player", "board",
  /// and in "balls" each one's "value", "owner" and "x" by its number.
  engine::Json Do(const std::string& command = "look");
  /// Throws when the client has not come to see that within a minute.
  engine::Json Await(const std::function<bool(const engine::Json& view)>& condition);

 private:
  test::ProgramRun process;
};

}  // namespace net
