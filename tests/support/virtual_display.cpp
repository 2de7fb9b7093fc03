/*
 * Runs an X server without a screen, drives it with xdotool, and reads pixels straight from the
 * framebuffer file that the server keeps in `folder`. The constructor waits for the display number
 * and stores it in `variable`, which `Drive` passes on.
 */
#include "support/virtual_display.h"

#include <array>
#include <fstream>
#include <regex>

#include <arpa/inet.h>

#include "engine/core/strings.h"

namespace test {
namespace {

/// Places in the header of the X window dump that the server keeps up to date.
enum DumpField { kHeaderSize = 0, kBytesPerLine = 12, kColorCount = 19, kFieldCount };
constexpr size_t kColorEntrySize = 12;

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1700x24", "-fbdir", folder.Path(),
              "-nolisten", "tcp", "-noreset", "-nocursor"}) {
  const bool isUp = Eventually([&] {
    const std::string output = server.Output();
    std::smatch match;
    // The closing newline keeps a half-written number from matching, such as the 1 of 12.
    if (!std::regex_search(output, match, std::regex("(^|\n)([0-9]+)\n"))) return false;
    variable = "DISPLAY=:" + match.str(2);
    return true;
  });
  if (!isUp) throw std::runtime_error("Xvfb did not start: " + server.Output());
}

std::string VirtualDisplay::Drive(const std::string& words) const {
  // Splits at spaces, so no single argument can contain one.
  std::vector<std::string> command = engine::Split(words, ' ');
  command.insert(command.begin(), {"env", variable, "xdotool"});
  ProgramRun tool(command);
  if (tool.Wait() != 0) throw std::runtime_error("xdotool " + words + ": " + tool.Output());
  return std::string(engine::Trim(tool.Output()));
}

unsigned VirtualDisplay::PixelAt(glm::ivec2 pixel) const {
  std::ifstream dump(folder.Path() / "Xvfb_screen0", std::ios::binary);
  std::array<std::uint32_t, kFieldCount> header{};
  dump.read(reinterpret_cast<char*>(header.data()), sizeof header);
  std::uint32_t color = 0;
  // Header fields are big-endian. With a header of 160 bytes, 256 colors and 5120 bytes per line,
  // pixel (3, 2) is at 160 + 3072 + 10240 + 12 = 13484.
  dump.seekg(ntohl(header[kHeaderSize]) + ntohl(header[kColorCount]) * kColorEntrySize +
             pixel.y * ntohl(header[kBytesPerLine]) + pixel.x * sizeof color);
  dump.read(reinterpret_cast<char*>(&color), sizeof color);
  return color & 0xFFFFFF;
}

}  // namespace test
