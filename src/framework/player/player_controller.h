#pragma once

#include "framework/controller.h"
#include "framework/player/currency.h"
#include "framework/player/player.h"
#include "framework/player/setting.h"

namespace platform {
enum class HapticKind;
}

namespace game {

/// The player's session, wallet and settings. All of them live in the save.
class PlayerController : public Controller {
 public:
  static void Describe(Schema<PlayerController>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void Initialize() override;

  /// Gives a new player an identifier and a nick, and starts counting play time.
  void StartSession();

  /// The save's own record: a cloud restore replaces its contents.
  Player& GetPlayer() const;
  const std::string& GetGUID() const { return GetPlayer().GetGUID(); }
  bool IsIAPBought(std::string_view iapId) const { return GetPlayer().IsIAPBought(iapId); }
  void SetPlayerRating(bool rated);
  static std::string_view GetSegment() { return "A1V1"; }

  // The wallet. `level` names the city whose cash is meant; left empty it is the current level, and
  // without one a cash operation changes nothing.

  double GetCurrency(CurrencyType type, std::string_view level = {}) const;
  /// Returns the amount added, which the cash multiplier doubles. All but cash is saved at once.
  double AddCurrency(CurrencyType type, double amount, std::string_view level = {});
  /// False, and no change, when the balance is short. With a usage target, all but cash is saved
  /// at once and reported to analytics.
  bool UseCurrency(CurrencyType type, double amount, std::string_view level = {},
                   std::string_view currencyUsageTarget = {});
  void SetCurrency(CurrencyType type, double value, std::string_view level = {});
  void AddIdleRewardCoins(double coinsToAdd, float multiplier, std::string_view level = {});

  bool GetSettingBool(SettingType setting, bool defaultValue) const;
  int GetSettingInt(SettingType setting, int defaultValue) const;
  void SetSettingBool(SettingType setting, bool value);
  void SetSettingInt(SettingType setting, int value);

  void HapticLight() const;
  void HapticSelect() const;
  void HapticSuccess() const;

  static inline Ref<PlayerController> instance;
  static inline Event<> OnCurrencyUpdated;
  static inline Event<> OnCurrencyCashUpdated;
  static inline Event<> OnCurrencyRPUpdated;
  static inline Event<> OnSettingsUpdated;

  bool ratingPopupShownThisSession = false;

 private:
  void Tick();
  void LoadIdentity();
  void ReportSessionStart() const;
  void Haptic(platform::HapticKind kind) const;

  /// The last phase that analytics heard of.
  int currentPhase = 0;
};

}  // namespace game
