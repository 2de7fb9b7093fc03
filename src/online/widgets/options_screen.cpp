/*
 * Turns each press on the options screen into a changed setting, a redrawn screen and a saved
 * profile. The screen keeps no setting of its own: UpdateSettings reads them back from the local
 * profile and the engine, so it has to run after a change as well as at the start. Sound goes
 * through OnlineChannel and the mixer, the picture and frame rate through the profile and the
 * engine's graphics. Each toggle saves last, when the change is complete.
 */
#include "online/widgets/options_screen.h"

#include "accounts/profile/player_profile.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/schema.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "platform/device_info.h"
#include "services/audio/online_channel.h"

namespace game {
namespace {

// Right only while Ultra is the last level and the levels count up from zero without gaps.
constexpr int kQualityLevels = static_cast<int>(engine::Quality::Ultra) + 1;

}  // namespace

void OptionsScreen::Describe(Schema<OptionsScreen>& schema) {
  schema.Extends<Popup>();
  schema.Required("mixer", &OptionsScreen::mixer);
  schema.Required("musicToggle", &OptionsScreen::musicToggle);
  schema.Required("effectsToggle", &OptionsScreen::effectsToggle);
  schema.Required("versionLabel", &OptionsScreen::versionLabel);
  schema.Field("graphicsText", &OptionsScreen::graphicsText);
  schema.Field("fpsText", &OptionsScreen::fpsText);
  schema.Action("UpdateSettings", &OptionsScreen::UpdateSettings);
  schema.Action("ToggleMusic", &OptionsScreen::ToggleMusic);
  schema.Action("ToggleEffects", &OptionsScreen::ToggleEffects);
  schema.Action("ToggleGraphics", &OptionsScreen::ToggleGraphics);
  schema.Action("ToggleFPS", &OptionsScreen::ToggleFPS);
}

void OptionsScreen::OnStart() {
  versionLabel->SetText("v." + platform::DeviceInfo::Get().appVersion);
  UpdateSettings();
}

void OptionsScreen::ApplyFrameRate() {
  engine::Graphics::Get().drawEvery = PlayerProfile::local().lowFps ? 2 : 1;
}

void OptionsScreen::UpdateSettings() {
  const PlayerProfile& profile = PlayerProfile::local();
  musicToggle->SetActive(!profile.musicMuted);
  effectsToggle->SetActive(!profile.sfxMuted);
  // Unlike the toggles, these two labels are optional in the schema, so a layout may leave them
  // out.
  if (graphicsText) graphicsText->SetText(EnumName(engine::Graphics::Get().quality));
  if (fpsText) fpsText->SetText(profile.lowFps ? "30 FPS" : "60 FPS");
}

void OptionsScreen::ToggleMusic() {
  OnlineChannel::Music().ToggleMute();
  // Redrawn after the flip, since the icon follows the profile's mute flag.
  UpdateSettings();
  OnlineChannel::Music().ApplyTo(*mixer);
  PlayerProfile::Save();
}

void OptionsScreen::ToggleEffects() {
  OnlineChannel::Effects().ToggleMute();
  UpdateSettings();
  OnlineChannel::Effects().ApplyTo(*mixer);
  PlayerProfile::Save();
}

void OptionsScreen::ToggleGraphics() {
  engine::Quality& quality = engine::Graphics::Get().quality;
  const int level = (static_cast<int>(quality) + 1) % kQualityLevels;
  // The reference writes straight into the engine's setting. One step past Ultra, the remainder
  // wraps to level 0.
  quality = engine::Quality{level};
  PlayerProfile& profile = PlayerProfile::local();
  profile.quality = level;
  // The city's settings read the picture level from the player record and start-up applies it from
  // there, so both screens keep the one value.
  if (PlayerController::instance) {
    PlayerController::instance->SetSettingInt(SettingType::QualityLevel, level);
  }
  profile.ApplyGraphicsSettings();
  UpdateSettings();
  PlayerProfile::Save();
}

void OptionsScreen::ToggleFPS() {
  PlayerProfile& profile = PlayerProfile::local();
  profile.lowFps = !profile.lowFps;
  profile.ApplyGraphicsSettings();
  // Reads lowFps, so it has to follow the flip above.
  ApplyFrameRate();
  UpdateSettings();
  PlayerProfile::Save();
}

}  // namespace game
