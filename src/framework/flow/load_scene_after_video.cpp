/*
 * Mutes the intro for players who turned music off, and calls LoadGame on the GameController when
 * the clip ends.
 */
#include "framework/flow/load_scene_after_video.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "framework/flow/intro_player.h"
#include "framework/player/player_controller.h"

namespace game {

void LoadSceneAfterVideo::Describe(Schema<LoadSceneAfterVideo>& schema) {
  schema.Required("videoPlayer", &LoadSceneAfterVideo::videoPlayer);
}

void LoadSceneAfterVideo::OnCreate() {
  const Ref<PlayerController> player = PlayerController::instance;
  // Without a PlayerController or a saved Music setting, the intro keeps its sound.
  if (player && !player->GetSettingBool(SettingType::Music, true)) videoPlayer->Mute();
}

void LoadSceneAfterVideo::OnStart() {
  ListenWhileAlive(videoPlayer->OnClipEnded, [] { GameController::instance->LoadGame(); });
}

}  // namespace game
