/*
 * Drives three ring-shaped fills and two numbers from the wall clock. OnPhysicsStep compares the
 * current second with `prevSecond` and redraws only when it has changed, and ShowSecond stores the
 * new one for that test. The fills found at the start are put back when the application quits.
 */
#include "tycoon/props/clock.h"

#include "engine/content/schema.h"
#include "engine/core/wall_clock.h"
#include "engine/render/material.h"
#include "engine/ui/world/world_text.h"

namespace game {
namespace {

// A float, so that dividing the whole minutes and seconds by it keeps the fraction.
constexpr float kSixty = 60;
constexpr int kHoursOnTheDial = 12;

DateTime Now() { return engine::WallClock::Get().Now(); }

}  // namespace

void Clock::Describe(Schema<Clock>& schema) {
  schema.Required("hourMat", &Clock::hourMat);
  schema.Required("minuteMat", &Clock::minuteMat);
  schema.Required("secondMat", &Clock::secondMat);
  schema.Required("hourText", &Clock::hourText);
  schema.Required("minuteText", &Clock::minuteText);
}

void Clock::OnStart() {
  initialHourPerc = hourMat->GetFloat(Material::kFill);
  initialMinutePerc = minuteMat->GetFloat(Material::kFill);
  initialSecondPerc = secondMat->GetFloat(Material::kFill);
  const DateTime now = Now();
  // Drawn without the test in OnPhysicsStep: `prevSecond` begins at 0, so a start at second 0
  // would look like no change.
  ShowHourAndMinute(now);
  ShowSecond(now);
}

void Clock::OnPhysicsStep() {
  const DateTime now = Now();
  if (now.Second() == prevSecond) return;
  // Not only at second 0: a pause or a long frame can skip that one.
  ShowHourAndMinute(now);
  ShowSecond(now);
}

void Clock::OnApplicationFocus(bool /*focused*/) { ShowHourAndMinute(Now()); }

void Clock::OnApplicationQuit() {
  hourMat->SetFloat(Material::kFill, initialHourPerc);
  minuteMat->SetFloat(Material::kFill, initialMinutePerc);
  secondMat->SetFloat(Material::kFill, initialSecondPerc);
}

void Clock::ShowHourAndMinute(DateTime now) {
  const float shareOfHour = now.Minute() / kSixty;
  minuteMat->SetFloat(Material::kFill, shareOfHour);
  minuteText->SetText(fmt::format("{:02}", now.Minute()));
  // At 15:45 the share of the hour is 0.75 and 15 % 12 is 3, so the ring is filled to 3.75 / 12 =
  // 0.3125, while the text keeps the 24-hour 15.
  hourMat->SetFloat(Material::kFill,
                    (shareOfHour + now.Hour() % kHoursOnTheDial) / kHoursOnTheDial);
  hourText->SetText(fmt::format("{:02}", now.Hour()));
}

void Clock::ShowSecond(DateTime now) {
  prevSecond = now.Second();
  secondMat->SetFloat(Material::kFill, prevSecond / kSixty);
}

}  // namespace game
