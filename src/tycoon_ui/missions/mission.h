#pragma once

#include <memory>

#include "framework/engine_names.h"
#include "tycoon_ui/missions/mission_type.h"

namespace game {

class Milestone;
class MissionData;

/// A story mission of the loaded track: its design, and what the save holds of it.
class Mission {
 public:
  using Type = MissionType;
  using RewardType = MissionRewardType;

  static constexpr std::string_view ProgressDataKey = "progress";
  static constexpr std::string_view CompletedDataKey = "completed";
  static constexpr std::string_view ClaimedDataKey = "claimed";
  /// The city whose keys an older save kept in the global scope.
  static constexpr std::string_view kFirstCityScene = "QTV_Tycoon1v2";

  explicit Mission(Ref<MissionData> data) : data(std::move(data)) {}

  /// Reads the save, and completes a mission that reached its target there, quietly.
  Mission& Initialize();
  void CheckProgressFromSave();
  void AddProgress(double amount);
  /// Marks it complete, once, and sets its progress to the target.
  void Complete();

  std::string GetDataId(std::string_view dataType) const { return GetDataId(dataType, Id()); }
  static std::string GetDataId(std::string_view dataType, std::string_view missionId);

  bool IsComplete();
  /// What the save says, with no track loaded.
  static bool IsComplete(std::string_view id, std::string_view sceneId);
  bool IsClaimed() const { return claimed; }
  void Claim();
  void ResetProgress();

  const std::string& Id() const;

  bool completed = false;
  bool claimed = false;
  Ref<MissionData> data;
  /// The milestone that holds it in the loaded track.
  std::weak_ptr<Milestone> milestone;

 private:
  void SaveProgress() const;
  void ConvertGlobalData();
};

}  // namespace game
