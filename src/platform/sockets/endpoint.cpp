/*
 * Converts an endpoint to "host:port" text and back.
 */
#include "platform/sockets/endpoint.h"

#include <charconv>

#include <fmt/format.h>

namespace platform {

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;

  int port = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, port);
  // The number must reach the end of the text, so "a:", "a:80x" and "a:1:2" give nothing.
  // "a:70000" still parses; `HasValidPort` is what turns it down.
  if (error != std::errc() || stop != end) return std::nullopt;
  return Endpoint{std::string(text.substr(0, colon)), port};
}

std::string Endpoint::ToString() const { return fmt::format("{}:{}", host, port); }

}  // namespace platform
