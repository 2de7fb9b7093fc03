/*
 * Shows one short line of text for a link, a kept name or a failed sign-in, then fades it out. The
 * three handlers listen while the component is enabled, set the text and end in Appear, so a newer
 * notice replaces the one on screen.
 */
#include "tycoon_ui/popups/link_notice.h"

#include "accounts/challenge/leaderboard_controller.h"
#include "accounts/library/account_system.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "net/wire/account_protocol.h"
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
  ListenWhileEnabled(kestrova::AccountSystem::OnLogInFailed, &LinkNotice::ShowSignInFailed);
  ListenWhileEnabled(kestrova::AccountSystem::OnAccountConnectFailed,
                     &LinkNotice::ShowSignInFailed);
}

void LinkNotice::Show(bool opened, bool mail) {
  // Whether it was mail matters only if the link opened.
  text->SetTerm({!opened ? "Link/NotOpened" : mail ? "Link/OpenedMail" : "Link/OpenedBrowser"});
  Appear();
}

void LinkNotice::ShowNickKept(const std::string& nick) {
  text->SetText(engine::ReplaceAll(engine::Translate("Challenge/Nick/Kept"), "{0}", nick));
  Appear();
}

void LinkNotice::ShowSignInFailed(kestrova::AccountPlatform, const std::string& error) {
  if (error.empty()) return;
  // Searches within the error, so the code is found even with other text around it.
  const bool refused = error.find(net::account::kWrongPassword) != std::string::npos;
  text->SetTerm({refused ? "Account/SignIn/WrongPassword" : "Account/SignIn/Failed"});
  Appear();
}

void LinkNotice::Appear() {
  // A fade left from an earlier notice would go on dimming this one.
  tween::KillAll(fade);
  fade->alpha = 1;
  // With the default of 2.5 seconds the text stays full that long, then fades for half a second: 3
  // in all.
  tween::FadeAll(fade, 0, 0.5f).Delay(seconds);
}

}  // namespace game
