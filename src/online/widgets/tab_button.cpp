/*
 * Runs a tab button's badge and passes the press on. ShowNotice starts a looping bounce, which
 * Select stops before it raises onSelected for the view.
 */
#include "online/widgets/tab_button.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"

namespace game {
namespace {

constexpr float kNoticePause = 3;
constexpr Vec3 kNoticePunch{0.15f, 0.15f, 0.15f};

}  // namespace

void TabButton::Describe(Schema<TabButton>& schema) {
  schema.Required("label", &TabButton::label);
  schema.Required("background", &TabButton::background);
  schema.Field("notice", &TabButton::notice);
  schema.Action("Select", &TabButton::Select);
  schema.Action("ShowNotice", &TabButton::ShowNotice);
}

void TabButton::Select() {
  if (notice) {
    // Rewinding has to come before the kill, or the badge could keep a half-punched scale for its
    // next showing.
    noticeAnimation.Rewind();
    noticeAnimation.Kill();
    notice->SetActive(false);
  }
  onSelected.Raise();
}

void TabButton::ShowNotice() {
  if (!notice) return;
  notice->SetActive(true);
  noticeAnimation.Kill();
  // One round takes four seconds: a three-second pause and a one-second punch.
  noticeAnimation = tween::Sequence(notice)
                        .AppendInterval(kNoticePause)
                        .Append(tween::PunchScale(notice, kNoticePunch, 1, 1, 1))
                        .Loops();
}

}  // namespace game
