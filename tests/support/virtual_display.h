#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "support/program_run.h"

namespace test {

/// An X server of the test's own, with a mouse and a keyboard to drive and pixels to read.
class VirtualDisplay {
 public:
  VirtualDisplay();

  /// For a program's environment: "DISPLAY=:3".
  const std::string& Variable() const { return variable; }
  /// Runs xdotool with these words, and returns what it printed. Throws when it fails.
  std::string Drive(const std::string& words) const;
  /// As 0xRRGGBB, counted from the top left corner.
  unsigned PixelAt(glm::ivec2 pixel) const;

 private:
  TemporaryFolder folder;
  ProgramRun server;
  std::string variable;
};

}  // namespace test
