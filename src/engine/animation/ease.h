#pragma once

namespace engine {

/// The shapes of progress over time. "In" starts gently, "Out" ends gently.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The progress at `time`: exactly 0 up to time 0 and exactly 1 from time 1 on. Back and Elastic
/// overshoot in between.
float Eased(Ease ease, float time);

}  // namespace engine
