#pragma once

#include <map>

#include "framework/engine_names.h"

namespace game {

/// How many copies of one customisation of one car the player owns, and its level.
struct CarCustomizationData {
  static void SavedFields(auto& self, auto field) {
    field("id", self.id);
    field("carId", self.carId);
    field("level", self.level);
    field("amount", self.amount);
  }

  bool operator==(const CarCustomizationData&) const = default;

  std::string id;
  std::string carId;
  int level = 1;
  int amount = 0;
};

/// The player's record within the save.
struct Player {
  static constexpr const char* kFirstCar = "stinger";
  static constexpr const char* kDefaultCustomization = "Common-default";

  static void SavedFields(auto& self, auto field) {
    field("dataVersionNumber", self.dataVersionNumber);
    field("initialized", self.initialized);
    field("analyticsEnabled", self.analyticsEnabled);
    field("sessionStarted", self.sessionStarted);
    field("sessionsPlayed", self.sessionsPlayed);
    field("timePlayed", self.timePlayed);
    field("phase", self.phase);
    field("hasRated", self.hasRated);
    field("carCustomizations", self.carCustomizations);
    field("activeCustomizations", self.activeCustomizations);
    field("unlockedCars", self.unlockedCars);
    field("purchasedIAPs", self.purchasedIAPs);
    field("dailyCarModPurchased", self.dailyCarModPurchased);
  }

  void Initialize();

  const std::string& GetGUID() const { return GUID; }
  const std::string& GetNick() const;
  void SetNick(std::string value);

  /// Adds play time, which moves `phase` on.
  void UpdateTimePlayed(float timeElapsed);

  void AddPurchasedIAP(std::string iapId) { purchasedIAPs.push_back(std::move(iapId)); }
  /// Also true when a product whose id contains `iapId` was bought.
  bool IsIAPBought(std::string_view iapId) const;

  void SetDailyCarModPurchased(DateTime date);
  DateTime GetDailyCarModPurchased() const;

  bool operator==(const Player&) const = default;

  int dataVersionNumber = 1;
  bool initialized = false;
  bool analyticsEnabled = true;
  bool sessionStarted = false;
  int sessionsPlayed = 0;
  float timePlayed = 0;
  int phase = 0;
  bool hasRated = false;
  std::vector<CarCustomizationData> carCustomizations{{kDefaultCustomization, kFirstCar}};
  std::map<std::string, std::string, std::less<>> activeCustomizations{
      {kFirstCar, kDefaultCustomization}};
  std::vector<std::string> unlockedCars{kFirstCar};
  std::vector<std::string> purchasedIAPs;
  /// Unused, but part of the saved layout.
  std::string dailyCarModPurchased;

  /// These two are saved in the scoped store. The GUID is an access token: never log it.
  std::string GUID;
  std::string nick;
};

}  // namespace game
