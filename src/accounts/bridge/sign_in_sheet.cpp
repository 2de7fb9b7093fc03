#include "accounts/bridge/sign_in_sheet.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "platform/device_info.h"

namespace game {

void SignInSheet::Describe(Schema<SignInSheet>& schema) {
  schema.Required("nameField", &SignInSheet::nameField);
  schema.Required("passwordField", &SignInSheet::passwordField);
  schema.Required("title", &SignInSheet::title);
  schema.Required("standIn", &SignInSheet::standIn);
  schema.Field("hint", &SignInSheet::hint);
  schema.Action("Confirm", &SignInSheet::Confirm);
  schema.Action("Cancel", &SignInSheet::Cancel);
}

namespace {

std::string_view NameOf(platform::SignInProvider provider) {
  switch (provider) {
    case platform::SignInProvider::Facebook:
      return "Facebook";
    case platform::SignInProvider::Google:
      return "Google";
    case platform::SignInProvider::GameCenter:
      return "Game Center";
  }
  return {};
}

}  // namespace

void SignInSheet::Ask(platform::SignInProvider provider, Answer answer) {
  pending = std::move(answer);
  const std::string_view name = NameOf(provider);
  title->SetText(engine::ReplaceAll(engine::Translate("Account/SignIn/Title"), "{0}", name));
  // A Game Center sign-in goes through only on iOS.
  const bool refused =
      provider == platform::SignInProvider::GameCenter && !platform::DeviceInfo::Get().isIOS;
  standIn->SetText(engine::ReplaceAll(
      engine::Translate(refused ? "Account/SignIn/StandInRefused" : "Account/SignIn/StandIn"),
      "{0}", name));
}

void SignInSheet::Confirm() {
  for (const Ref<engine::InputField>& field : {nameField, passwordField}) {
    if (field->IsEditing()) field->EndEdit();
  }
  // Spaces around a name are a slip of the finger, not part of it; a password is taken whole.
  const std::string_view name = engine::Trim(nameField->GetText());
  if (name.empty()) return Remind(*nameField, "Account/SignIn/NameFirst");
  if (passwordField->GetText().empty())
    return Remind(*passwordField, "Account/SignIn/PasswordFirst");
  Finish(platform::SignInAnswer{std::string(name), passwordField->GetText()});
}

void SignInSheet::Remind(engine::InputField& field, std::string_view term) {
  if (!hint) return;
  hint->SetTerm({std::string(term)});
  hint->Object().SetActive(true);
  tween::CompleteAll(&field.Object());
  tween::PunchScale(&field.Object(), Vec3{0.06f}, 0.3f);
}

void SignInSheet::Cancel() { Finish(std::nullopt); }

void SignInSheet::OnDestroy() {
  // A sheet that goes unanswered counts as cancelled, so the sign-in does not wait for ever.
  if (pending) std::exchange(pending, {})(std::nullopt);
}

void SignInSheet::Finish(std::optional<platform::SignInAnswer> answer) {
  if (!pending) return;
  std::exchange(pending, {})(std::move(answer));
  // The password goes no further than the answer.
  passwordField->SetText("");
  Object().Destroy();
}

}  // namespace game
