#pragma once

#include "framework/engine_names.h"
#include "framework/player/setting.h"

namespace engine {
class Toggle;
}

namespace game {

/// "mailto:" with the subject and the body encoded for a link: spaces as "%20", never "+".
std::string SupportEmailLink(std::string_view address, std::string_view subject,
                             std::string_view body);

/// The settings screen: sound, haptics, graphics quality, the cloud save's sign-in, the version and
/// the player's id, and the ways to consent, the credits and support. Its debug buttons sit on a
/// screen of their own, reached only in a debug build.
class SettingsView : public Component {
 public:
  static void Describe(Schema<SettingsView>& schema);

  void OnEnable() override;
  void OnStart() override;

  void UpdateUI();

  void ToggleMusic();
  void ToggleSound();
  void ToggleHaptics();
  void SetQualityLow() { SetQuality(0); }
  void SetQualityHigh() { SetQuality(1); }
  void SetQualityUltra() { SetQuality(2); }
  void LoginToFacebook();
  void LogOutFacebook();
  void LoginToGoogle();
  void LogoutGoogle();
  void LoginToApple();
  void LogoutApple();
  void ShowGDPRConsentUpdate();
  void ShowCredits();
  void SendSupportEmail();
  void RestoreAppleIAPs();

  // The debug screen's.
  void DebugLeagueUp();
  void DebugLeagueDown();
  void DebugResetProgress();
  void DebugAddCash();
  // The game flow's own shortcuts, which a screen cannot bind directly.
  void DebugAddCurrency(float amount);
  void DebugAddLeaguePoints(float amount);
  void DebugAddTotalRP();
  void DebugAddGems();
  void DebugHideUI();
  void DebugSkipMission();
  void DebugCompleteBossRaces();
  void DebugGoToEventCity();

 private:
  void SetQuality(int level);
  static void Flip(SettingType setting);

  Ref<Text> versionText;
  Ref<Text> ACSFacebookLoginStatus;
  /// The cloud save's button, which signs out while signed in, says which it will do.
  Ref<Text> cloudSaveButtonLabel;
  Ref<Image> ACSFacebookConnectionImage;
  Sprite connectedBG;
  Sprite disconnectedBG;
  Ref<SceneObject> cloudSaveContainer;
  Ref<SceneObject> restorePurchasesButton;
};

/// A switch that shows a setting and flips it.
class SettingsToggle : public Component {
 public:
  static void Describe(Schema<SettingsToggle>& schema);

  void OnCreate() override;
  void OnEnable() override;

  void UpdateUI();
  /// Bound to the switch's change; it flips the stored value, whatever the switch says.
  void Toggle(bool value);

 private:
  SettingType type = SettingType::Music;
  Ref<engine::Toggle> toggle;
  Ref<SettingsView> settingsView;
};

/// A button that is greyed while a setting holds its value, such as the quality in use.
class SettingsButton : public Component {
 public:
  enum class Type { Bool, Int };

  static void Describe(Schema<SettingsButton>& schema);

  void OnCreate() override;
  void OnEnable() override;

  void UpdateUI();

 private:
  SettingType key = SettingType::QualityLevel;
  Type type = Type::Int;
  Ref<Button> button;
  int selectedValue = 0;
  /// Shown on the choice in use, so that its grey reads as chosen rather than as out of reach.
  Ref<SceneObject> selectedMark;
};

}  // namespace game
