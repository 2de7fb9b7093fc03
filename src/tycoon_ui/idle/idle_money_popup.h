#pragma once

#include "framework/engine_names.h"

namespace game {

class ProgressBarUI;

/// The body of the idle earnings' popup: the time away against the most that counts, and the offer
/// to multiply the earnings for gems.
class IdleMoneyPopup : public Component {
 public:
  static void Describe(Schema<IdleMoneyPopup>& schema);

  /// Both in seconds.
  void UpdateUI(double current, double max);
  void CollectWithGems();

 private:
  Ref<Text> offlineExtensionText;
  Ref<Text> offlineExtensionHint;
  Ref<ProgressBarUI> progressBar;
};

}  // namespace game
