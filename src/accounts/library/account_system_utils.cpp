#include "accounts/library/account_system_utils.h"

#include "engine/core/wall_clock.h"
#include "platform/crypto/guid.h"
#include "platform/storage/preferences.h"

namespace kestrova::AccountSystemUtils {
namespace {

constexpr std::string_view ACS_GUID = "acs_guid";

}  // namespace

std::string CurrentGUID() { return platform::Preferences::Get().GetString(ACS_GUID); }

void RefreshCurrentGUID() {
  platform::Preferences::Get().SetString(ACS_GUID, platform::Guid::New().ToText());
}

std::string CurrentTimestamp() { return std::to_string(engine::WallClock::Get().UnixSeconds()); }

}  // namespace kestrova::AccountSystemUtils
