/*
 * Small stateless helpers that round prices, format durations and set a layer throughout an object
 * tree.
 */
#include "framework/util/arena_utils.h"

namespace game {

int ArenaUtils::RoundPrice(double amount, int digits) {
  // The negated test also catches NaN, and keeps zero and negatives away from `log10`.
  if (!(amount > 0)) return 0;
  // Counting in whole steps keeps 12345 from becoming 0.12 x 100000 = 11999.99.
  const double step = std::pow(10.0, std::floor(std::log10(amount)) + 1 - digits);
  // For 12345 and two digits the step is 1000: 12.345 becomes 12, giving 12000.
  const double rounded = std::nearbyint(amount / step) * step;
  // The cast truncates, so the tiny addition rescues a product just under a whole number.
  return static_cast<int>(std::min<double>(rounded + 1e-9, std::numeric_limits<int>::max()));
}

std::string ArenaUtils::DurationToStringShort(int duration) {
  constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  if (duration < kMinute) return fmt::format("{} s", duration);
  // 3599 gives 59 + 1 = "60 min"; 3600 already gives "2h".
  if (duration < kHour) return fmt::format("{} min", duration / kMinute + 1);
  if (duration < kDay) return fmt::format("{}h", duration / kHour + 1);
  return fmt::format("{}d", duration / kDay + 1);
}

void ArenaUtils::SetLayerRecursively(Ref<SceneObject> object, int newLayer) {
  if (!object) return;
  object->SetLayer(newLayer);
  for (const Ref<SceneObject>& child : object->Children()) SetLayerRecursively(child, newLayer);
}

std::string TimeSpanExtension::Pretty(TimeSpan span) {
  std::string text;
  if (span.Days() > 0) text += fmt::format("{:02}d ", span.Days());
  // Zero hours are still shown after days.
  if (span.Days() > 0 || span.Hours() > 0) text += fmt::format("{:02}h ", span.Hours());
  return text + fmt::format("{:02}m {:02}s", span.Minutes(), span.Seconds());
}

}  // namespace game
