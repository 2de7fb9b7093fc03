#include "app/launch.h"

#include <stdexcept>

#include "app/local_servers.h"
#include "app/window_presenter.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"

namespace app {
namespace {

using engine::Scenes;
using platform::DeviceInfo;
using platform::Platform;

Platform::Options PlatformOptions(const Launch& launch) {
  Platform::Options options{.dataFolder = launch.dataFolder,
                            .hasDesktop = launch.driver == Driver::Window};
  options.device.isBatchMode = launch.driver == Driver::Batch;
  options.device.arguments = launch.arguments;
  if (launch.isLockstep) options.lockstepSeed = launch.seed;
  return options;
}

void OpenSpeakers() {
  engine::Audio& audio = engine::Audio::Get();
  audio.UseDevice(engine::AudioDevice::OpenSpeakers());
  if (!audio.Device()) engine::log::Warning("There is no sound device; the game runs silent");
}

void ShowIn(engine::Window& window) {
  engine::Screen::Get().Resize(window.Size());
  engine::Provide<WindowPresenter>(std::make_unique<WindowPresenter>(window));
}

void LoadFirstScene(std::string name) {
  const std::vector<std::string> names = Scenes::Names();
  if (name.empty() && names.empty()) throw std::runtime_error("The game's content is missing");
  if (name.empty()) name = names.front();
  if (!Scenes::LoadNow(name)) throw std::runtime_error("Cannot load the scene " + name);
}

}  // namespace

void StartPlatform(const Launch& launch, engine::WallClock& clock, const platform::Faults& faults) {
  engine::WallClock::Use(clock);
  engine::Random::Shared() = engine::Random(launch.seed);
  engine::Provide<Platform>(std::make_unique<Platform>(PlatformOptions(launch), clock, faults));
}

void StartGame(const Launch& launch, engine::Window* window) {
  engine::log::Info("Piston Park {} on {}", DeviceInfo::Get().appVersion,
                    DeviceInfo::Get().systemText);
  if (window) ShowIn(*window);
  if (launch.driver == Driver::Window) OpenSpeakers();
  SetUpServers(launch);
  LoadFirstScene(launch.firstScene);
}

}  // namespace app
