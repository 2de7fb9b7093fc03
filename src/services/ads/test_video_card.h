#pragma once

#include <functional>

#include "framework/engine_names.h"

namespace game {

/// The stand-in ad service's video: a full-screen card that runs for a few seconds over
/// everything, and can be closed early for no reward.
class TestVideoCard : public Component {
 public:
  static void Describe(Schema<TestVideoCard>& schema);

  void Play(std::function<void(bool watchedToEnd)> onDone);
  void Close();

 private:
  Routine Run();
  void Finish(bool watchedToEnd);

  float seconds = 3;
  Ref<Slider> progressBar;
  Ref<Text> countdown;
  std::function<void(bool)> done;
};

/// Gives the stand-in ad service its card, for as long as this is enabled.
class TestVideoCards : public Component {
 public:
  static void Describe(Schema<TestVideoCards>& schema);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Template<TestVideoCard> card;
};

}  // namespace game
