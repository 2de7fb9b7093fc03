#pragma once

#include "accounts/events/race_event_status.h"
#include "online/widgets/popup.h"

namespace game {

/// The end of a race event: the player's final place on its board and the coins that it pays,
/// granted as the popup closes.
class EventResults : public Popup {
 public:
  static void Describe(Schema<EventResults>& schema);

  void OnDestroy() override;

  /// Opens once the server has told the place. A status whose event is no longer configured is
  /// completed without a word.
  void OpenEvent(const RaceEventStatus& raceEvent);
  /// The close button.
  void CloseAndDestroy();

  /// The coins for a final place, from 1.
  static int CoinsForPlace(int place);

 private:
  void ShowPlace(int position);
  void Collect();

  Ref<Text> eventNameText;
  Ref<Text> finalPositionText;
  Ref<Text> rewardText;
  Ref<SceneObject> closeButton;

  std::string eventId;
  int coins = 0;
  bool awaitingReply = false;
};

}  // namespace game
