/*
 * Computes eased progress from tweeny's "In" curves, picking the family and the form from the
 * position of the value in the enum.
 */
#include "engine/animation/ease.h"

#include <easing.h>

namespace engine {
namespace {

using Curves = tweeny::easing;

template <class Curve>
float Run(float time) {
  return Curve::run(time, 0.0f, 1.0f);
}

/// Only the gentle start of each family is looked up; its other two forms are mirror images.
constexpr float (*kFamilies[])(float) = {
    Run<Curves::sinusoidalInEasing>, Run<Curves::quadraticInEasing>,
    Run<Curves::cubicInEasing>,      Run<Curves::quarticInEasing>,
    Run<Curves::quinticInEasing>,    Run<Curves::exponentialInEasing>,
    Run<Curves::circularInEasing>,   Run<Curves::backInEasing>,
    Run<Curves::elasticInEasing>,    Run<Curves::bounceInEasing>};

enum class Form { In, Out, InOut };
constexpr int kForms = 3;
// Ten families of three forms fill the 30 places after Linear, so a new family has to be added to
// both lists, in the same order.
static_assert(std::size(kFamilies) * kForms == static_cast<size_t>(Ease::InOutBounce));

}  // namespace

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;

  // OutQuad is 5, so the index is 4: family 4 / 3 = 1, quadratic, and form 4 % 3 = 1, Out. At 0.75
  // that gives 1 - 0.25 * 0.25 = 0.9375.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto easeIn = kFamilies[index / kForms];
  const auto form = static_cast<Form>(index % kForms);
  if (form == Form::In) return easeIn(time);
  if (form == Form::Out) return 1 - easeIn(1 - time);
  return time < 0.5f ? easeIn(2 * time) / 2 : 1 - easeIn(2 - 2 * time) / 2;
}

}  // namespace engine
