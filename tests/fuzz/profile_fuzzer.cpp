#include "accounts/profile/player_profile.h"
#include "engine/core/log.h"
#include "framework/util/encryption_helper.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/test_device.h"

namespace {

constexpr std::string_view kPassPhrase = "fuzz";

test::TestDevice& Device() {
  static test::TestDevice device;
  if (!device.IsRunning()) {
    engine::log::SetTerminalLevel(engine::log::Level::EngineError);
    device.Start();
    platform::Settings::Get().SetKey("profilePassPhrase", std::string(kPassPhrase));
  }
  return device;
}

}  // namespace

/// The stored profile as a start finds it in the preferences. With the first byte even the rest is
/// the clear text, enciphered here first, so that the fuzzer may reach what reads it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Device();
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string stored =
      data[0] % 2 == 0 ? game::EncryptionHelper::Encrypt(rest, kPassPhrase) : std::string(rest);
  platform::Preferences::Get().SetString(game::PlayerProfile::LocalID(), stored);
  game::PlayerProfile::Load();
  game::PlayerProfile::local().ToJson();
  return 0;
}
