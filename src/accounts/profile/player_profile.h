#pragma once

#include <functional>
#include <memory>

#include "accounts/events/race_event_status.h"
#include "online/items/inventory.h"

namespace game {

class VehicleStatus;

/// The online half's record of the player, apart from the garage's save. It is stored enciphered in
/// the preferences, and only when a caller saves it.
class PlayerProfile {
 public:
  enum class SaveMethod { Local, Server };
  using ProfileDelegate = std::function<void(PlayerProfile&)>;

  /// Loaded on first use. With the server method that takes time, and until then this throws.
  static PlayerProfile& local();
  static bool IsLocalLoaded() { return *localProfile != nullptr; }
  /// Made up on first use.
  static std::string LocalID();
  /// Enough of an id to tell two apart in the log; the whole of it lets anyone write as the player.
  static std::string LoggedId(std::string_view id);
  /// A profile's text as the log shows it: its size alone. The stored copy is enciphered, and the
  /// log must not undo that.
  static std::string Logged(std::string_view profileText);
  static void SetLocalID(std::string_view id);

  /// An empty id means the local one.
  static void Load(ProfileDelegate callback = {}, std::string profileId = "");
  /// Saves the local profile.
  static void Save(ProfileDelegate callback = {});
  /// The local player's new name: kept, told to the game server and saved.
  static void Rename(std::string name);
  /// Starts afresh, but for the id, the name and the avatar.
  static void Reset(const PlayerProfile& myProfile);
  static void Reset(std::string playerId);
  /// Deletes all of the preferences, not only the profile.
  static void ClearAll();
  /// After `ClearAll`, nothing may write the profile back in this run.
  static bool WasCleared() { return *cleared; }

  /// Members of a wrong kind are skipped with an error. Throws `JsonError` for anything but an
  /// object.
  static std::shared_ptr<PlayerProfile> FromJson(const Json& stored);
  Json ToJson() const;

  static void SavedFields(auto& self, auto field) {
    field("currentEvents", self.currentEvents);
    field("completedEvents", self.completedEvents);
    field("SelectedVehicleId", self.SelectedVehicleId);
    field("PlayerId", self.PlayerId);
    field("Name", self.Name);
    field("LastQuestCollect", self.LastQuestCollect);
    field("availableQuests", self.availableQuests);
    field("musicMuted", self.musicMuted);
    field("sfxMuted", self.sfxMuted);
    field("currentAvatarId", self.currentAvatarId);
    field("quality", self.quality);
    field("lowFps", self.lowFps);
    field("nameUpdatedToServer", self.nameUpdatedToServer);
    field("freeRewardTime", self.freeRewardTime);
    field("doubleXpTime", self.doubleXpTime);
    field("matchesStarted", self.matchesStarted);
    field("matchesCompleted", self.matchesCompleted);
    field("matchesWon", self.matchesWon);
    field("matchesLeft", self.matchesLeft);
  }

  /// What the boards name this player by; the id itself stays with the player.
  std::string PublicKey() const;
  /// In seconds; negative once it has run out.
  int DoubleXpTimeLeft() const;
  Ref<VehicleStatus> SelectedVehicle() const;
  /// Null when there is none. Valid until `currentEvents` changes.
  RaceEventStatus* GetCurrentRaceEventStatus(std::string_view raceEventId);
  void ApplyGraphicsSettings();

  static inline PerRun<SaveMethod> saveMethod{SaveMethod::Local};
  static inline Event<PlayerProfile&> OnProfileInitObservers;

  std::string PlayerId = "You";
  /// A new profile draws a name of its own; this is for one stored without.
  std::string Name = "You";
  std::string currentAvatarId;
  std::string SelectedVehicleId;
  game::Inventory Inventory;

  /// The midnight of the last daily top-up of quests.
  DateTime LastQuestCollect;
  int availableQuests = 6;

  bool musicMuted = false;
  bool sfxMuted = false;
  int quality = 0;
  bool lowFps = false;
  bool nameUpdatedToServer = false;

  /// Network times in seconds: when the daily gift is free again, and when double experience ends.
  int freeRewardTime = 0;
  int doubleXpTime = 0;

  int matchesStarted = 0;
  int matchesCompleted = 0;
  int matchesWon = 0;
  int matchesLeft = 0;

  std::vector<RaceEventStatus> currentEvents;
  std::vector<RaceEventStatus> completedEvents;
  /// The last known place on the event's board. Not stored.
  int leaderboardPosition = -1;

 private:
  using Shared = std::shared_ptr<PlayerProfile>;

  static Shared Create(std::string myId);
  static void StartAfresh(const Shared& profile);
  static void SetLocalPlayer(const Shared& myProfile);
  /// Makes a loaded or new profile the local one, and brings it to life.
  static void Adopt(const Shared& profile);
  void Init();
  /// Each pass's experience, held by the pass's own token, which keeps the level claimed.
  void HoldPassesAsPassTokens();

  static void Store(const Shared& myProfile, ProfileDelegate callback);
  static void SaveToPrefs(PlayerProfile& myProfile, const ProfileDelegate& callback);
  static void LoadFromPrefs(const std::string& playerId, const ProfileDelegate& callback);
  /// Null when there is none, or it is damaged.
  static Shared ReadFromPrefs(const std::string& playerId);
  /// Nothing when the value under `key` is not a profile that this game encrypted.
  static Shared Decrypted(const std::string& key);
  static void ServerSave(const Shared& myProfile, ProfileDelegate callback);
  static void ServerLoad(const std::string& myId, ProfileDelegate callback);

  static inline PerRun<Shared> localProfile;
  static inline PerRun<bool> cleared{false};
};

}  // namespace game
