#include "tycoon_ui/popups/link_notice.h"

#include "accounts/challenge/leaderboard_controller.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {

void LinkNotice::Describe(Schema<LinkNotice>& schema) {
  schema.Required("text", &LinkNotice::text);
  schema.Required("fade", &LinkNotice::fade);
  schema.Field("seconds", &LinkNotice::seconds);
}

void LinkNotice::OnEnable() {
  fade->alpha = 0;
  ListenWhileEnabled(UIPopup::OnLinkOpened, &LinkNotice::Show);
  ListenWhileEnabled(LeaderboardController::OnNickKept, &LinkNotice::ShowNickKept);
}

void LinkNotice::Show(bool opened, bool mail) {
  text->SetTerm({!opened ? "Link/NotOpened" : mail ? "Link/OpenedMail" : "Link/OpenedBrowser"});
  Appear();
}

void LinkNotice::ShowNickKept(const std::string& nick) {
  text->SetText(engine::ReplaceAll(engine::Translate("Challenge/Nick/Kept"), "{0}", nick));
  Appear();
}

void LinkNotice::Appear() {
  tween::KillAll(fade);
  fade->alpha = 1;
  tween::FadeAll(fade, 0, 0.5f).Delay(seconds);
}

}  // namespace game
