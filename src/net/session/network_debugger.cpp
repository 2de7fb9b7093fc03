/*
 * Builds the text of the debug overlay each frame from `Network::DebugText` and a bounded buffer
 * of log lines. Lines are collected while the overlay is hidden too, so the history is there when
 * it opens.
 */
#include "net/session/network_debugger.h"

#include "engine/content/schema.h"
#include "net/session/network.h"
#include "platform/storage/settings.h"

namespace net {
namespace {

constexpr size_t kMaxCharacters = 5000;

// Counts UTF-8 characters, not bytes, so the cut never splits one. Continuation bytes (10xxxxxx)
// fail the first test and leave `count` alone. With a count of 2, "aéb" uses it up on "a" and the
// first byte of "é", and is cut at "b". A shorter text is left whole.
void KeepFirstCharacters(std::string& text, size_t count) {
  const auto end = std::ranges::find_if(text, [&](char byte) {
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    return startsCharacter && count-- == 0;
  });
  text.erase(end, text.end());
}

}  // namespace

void NetworkDebugger::Describe(engine::Schema<NetworkDebugger>& schema) {
  schema.Field("visible", &NetworkDebugger::visible);
  schema.Required("box", &NetworkDebugger::box);
  schema.Field("onText", &NetworkDebugger::onText);
  schema.Action("SetVisible", &NetworkDebugger::SetVisible);
}

void NetworkDebugger::OnEnable() {
  if (platform::Settings::Get().IsDebug()) recorder.emplace();
}

void NetworkDebugger::OnLateUpdate() {
  if (recorder) CollectLog();
  if (box->IsActive() != visible) box->SetActive(visible);
  if (visible) onText.Raise(Network::DebugText() + "\n\n" + buffer);
}

void NetworkDebugger::CollectLog() {
  for (const std::string& line : recorder->Take()) {
    // Each line goes in front of the earlier ones, so the trim below drops the oldest text.
    buffer.insert(0, line + '\n');
    KeepFirstCharacters(buffer, kMaxCharacters);
  }
}

}  // namespace net
