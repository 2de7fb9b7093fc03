#include "accounts/bridge/sign_in_sheet.h"

#include "engine/content/schema.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/input_field.h"

namespace game {

void SignInSheet::Describe(Schema<SignInSheet>& schema) {
  schema.Required("nameField", &SignInSheet::nameField);
  schema.Action("Confirm", &SignInSheet::Confirm);
  schema.Action("Cancel", &SignInSheet::Cancel);
}

void SignInSheet::Ask(Answer answer) { pending = std::move(answer); }

void SignInSheet::Confirm() {
  if (nameField->IsEditing()) nameField->EndEdit();
  // Spaces around a name are a slip of the finger, not part of it.
  const std::string_view name = engine::Trim(nameField->GetText());
  if (!name.empty()) Finish(std::string(name));
}

void SignInSheet::Cancel() { Finish(std::nullopt); }

void SignInSheet::OnDestroy() {
  // A sheet that goes unanswered counts as cancelled, so the sign-in does not wait for ever.
  if (pending) std::exchange(pending, {})(std::nullopt);
}

void SignInSheet::Finish(std::optional<std::string> name) {
  if (!pending) return;
  std::exchange(pending, {})(std::move(name));
  Object().Destroy();
}

}  // namespace game
