#include "accounts/profile/player_profile.h"
#include "framework/util/encryption_helper.h"
#include "net/link/server_messages.h"
#include "platform/crypto/guid.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace game {
namespace {

using platform::Preferences;

constexpr std::string_view LOCAL_KEY = "localPlayerId";
constexpr int kIndent = 2;

std::string PassPhrase() {
  return platform::Settings::Get().Key("profilePassPhrase", "Wq3bN8xLm2TfR7cY0hK5dVs9Pg4ZaJ1e");
}

/// A request that the server could not carry out says nothing about what it holds.
bool HasFailed(const Json& reply) {
  if (reply.Contains("Error")) log::Error("The profile request failed: {}", reply["Error"].Dump());
  return reply.Contains("Error");
}

}  // namespace

std::string PlayerProfile::LocalID() {
  if (Preferences::Get().Has(LOCAL_KEY) && !Preferences::Get().HasString(LOCAL_KEY)) {
    log::Error("The stored local player id is not a text; it is kept as {}, and a new one made.",
               Preferences::Get().SetAside(LOCAL_KEY));
  }
  if (Preferences::Get().GetString(LOCAL_KEY).empty()) SetLocalID(platform::Guid::New().ToDigits());
  return Preferences::Get().GetString(LOCAL_KEY);
}

void PlayerProfile::SetLocalID(std::string_view id) { Preferences::Get().SetString(LOCAL_KEY, id); }

void PlayerProfile::ClearAll() {
  *cleared = true;
  Preferences::Get().DeleteAll();
  Preferences::Get().Save();
}

void PlayerProfile::Load(ProfileDelegate callback, std::string profileId) {
  if (profileId.empty()) profileId = LocalID();
  if (*saveMethod == SaveMethod::Server) {
    ServerLoad(profileId, std::move(callback));
  } else {
    LoadFromPrefs(profileId, callback);
  }
}

void PlayerProfile::Save(ProfileDelegate callback) {
  if (!IsLocalLoaded()) Load();
  if (!IsLocalLoaded()) return log::Error("Cannot save null profile");
  Store(*localProfile, std::move(callback));
}

void PlayerProfile::Store(const Shared& myProfile, ProfileDelegate callback) {
  if (*saveMethod == SaveMethod::Server) {
    ServerSave(myProfile, std::move(callback));
  } else {
    SaveToPrefs(*myProfile, callback);
  }
}

void PlayerProfile::SaveToPrefs(PlayerProfile& myProfile, const ProfileDelegate& callback) {
  const Json json = myProfile.ToJson();
  const std::string text = json.Dump(kIndent);
  log::Info("Saving profile to prefs: {}", Logged(text));
  Preferences::Get().SetString(myProfile.PlayerId, EncryptionHelper::Encrypt(text, PassPhrase()));
  Preferences::Get().Save();
  if (callback) callback(myProfile);
}

void PlayerProfile::LoadFromPrefs(const std::string& playerId, const ProfileDelegate& callback) {
  Shared profile = ReadFromPrefs(playerId);
  if (!profile) {
    profile = Create(playerId);
    SaveToPrefs(*profile, {});
  }
  Adopt(profile);
  if (callback) callback(*profile);
}

PlayerProfile::Shared PlayerProfile::ReadFromPrefs(const std::string& playerId) {
  if (!Preferences::Get().Has(playerId)) return nullptr;
  if (const Shared profile = Decrypted(playerId)) {
    // Whatever became of its own member, the key says whose profile this is.
    profile->PlayerId = playerId;
    return profile;
  }
  log::Error("The stored profile is damaged; it is kept as {}.",
             Preferences::Get().SetAside(playerId));
  return nullptr;
}

PlayerProfile::Shared PlayerProfile::Decrypted(const std::string& key) {
  if (!Preferences::Get().HasString(key)) return nullptr;
  const std::optional<std::string> text =
      EncryptionHelper::Decrypt(Preferences::Get().GetString(key), PassPhrase());
  try {
    return text ? FromJson(Json::Parse(*text)) : nullptr;
  } catch (const engine::JsonError&) {
    return nullptr;
  }
}

void PlayerProfile::ServerSave(const Shared& myProfile, ProfileDelegate callback) {
  if (!callback) log::Warning("Save callback was set to null.");
  const Json stored = myProfile->ToJson();
  log::Info("Sending profile to server: {}", Logged(stored.Dump()));
  net::ServerLink::Instance().SendMessage(
      net::StoreProfileMessage(myProfile->PlayerId, stored), [=](const Json& reply) {
        if (HasFailed(reply)) return;
        log::Info("{} saved to server.", LoggedId(myProfile->PlayerId));
        if (callback) callback(*myProfile);
      });
}

void PlayerProfile::ServerLoad(const std::string& myId, ProfileDelegate callback) {
  log::Info("Sending fetch profile message with Id {}", LoggedId(myId));
  net::ServerLink::Instance().SendMessage(net::FetchProfileMessage(myId), [=](const Json& reply) {
    Json logged = reply;
    if (Json* profile = logged.Find("Profile"); profile && profile->IsObject()) {
      *profile = Logged(profile->Dump());
    }
    log::Info("Profile received from the server: {}", logged.Dump());
    if (HasFailed(reply)) return;
    if (!reply["Profile"].IsObject()) {
      const Shared profile = Create(myId);
      log::Info("Creating new profile {} to the server.", LoggedId(myId));
      Adopt(profile);
      return ServerSave(profile, callback);
    }
    const Shared profile = FromJson(reply["Profile"]);
    // As in the preferences, the id asked for says whose profile this is.
    profile->PlayerId = myId;
    log::Info("{} loaded from server.", LoggedId(profile->PlayerId));
    Adopt(profile);
    if (callback) callback(*profile);
  });
}

}  // namespace game
