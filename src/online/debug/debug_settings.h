#pragma once

#include "online/widgets/popup.h"

namespace game {

/// The testers' panel of the online menu: it unlocks the catalogue, grants coins and experience,
/// adds and completes challenges, changes the match size, drops the connections, resets or saves
/// the profile, and seeds or reads the current event's board. Only debug builds show it.
class DebugSettings : public Popup {
 public:
  static void Describe(Schema<DebugSettings>& schema);

  void OnStart() override;

  void ResetProfile();
  void SaveProfile();
  void UnlockAvatars();
  void UnlockPaints();
  void UnlockVehicles();
  void AddXP(int amount);
  void AddCoins(int amount);
  void AddChallenge();
  void CompleteChallenge();
  void ModifyMaxPlayers(int value);
  void DisconnectServerLink();
  void DisconnectRelay();
  void GenerateEventLeaderboardResults(int num);
  void SendRandomPlayerScore();
  void FetchEventLeaderboardTop();
  void FetchPlayerPosition();

 private:
  void UpdateMaxPlayers();

  Ref<Text> maxPlayers;
};

}  // namespace game
