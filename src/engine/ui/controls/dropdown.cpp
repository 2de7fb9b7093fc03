/*
 * Shows the current option in a label and rebuilds its list of rows from `options` each time a tap
 * opens it. A click on a row closes the list and passes the row's index to SetValue, which clamps
 * it, updates the label and raises `onChanged` if the index moved. Enabling starts with the list
 * closed and puts the stored value through the same clamp without raising the event.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/content/schema.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Dropdown::Describe(Schema<Dropdown>& schema) {
  schema.Extends<Control>();
  schema.Field("options", &Dropdown::options);
  schema.Field("value", &Dropdown::value);
  schema.Required("label", &Dropdown::label);
  schema.Required("list", &Dropdown::list);
  schema.Required("items", &Dropdown::items);
  schema.Required("item", &Dropdown::item);
  schema.Field("onChanged", &Dropdown::onChanged);
  schema.Action("SetValue", &Dropdown::SetValue);
  schema.Action("Close", &Dropdown::Close);
}

void Dropdown::OnEnable() {
  Control::OnEnable();
  Close();
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) onChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  if (options.empty()) return;
  // With three options, -1 becomes 0 and 7 becomes 2. Having no options must return first, as the
  // upper limit would be -1, below the lower one.
  value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  label->SetTerm(options[value]);
}

void Dropdown::OnTapped() {
  if (list->IsActive()) return Close();
  // Rows from the last opening have to go, or they would stand beside the new ones.
  for (const Ref<SceneObject>& old : items->Children()) old->DestroyNow();
  list->SetActive(true);
  for (int index = 0; index < std::ssize(options); ++index) AddItem(index);
  KeepListOnScreen();
}

void Dropdown::AddItem(int index) {
  const Ref<Button> button = Instantiate(item, items);
  button->Object().GetComponentInChildren<Text>()->SetTerm(options[index]);
  const Ref<SceneObject> mark = button->Object().Find("Chosen");
  if (mark) mark->SetActive(index == value);
  button->onClick.Subscribe(*this, [this, index] {
    Close();
    SetValue(index);
  });
}

void Dropdown::KeepListOnScreen() {
  UiRect& rect = *items->GetComponent<UiRect>();
  // Zeroed before measuring, so that an earlier lift doesn't count. A bottom edge at -30 then
  // gives a lift of 30, and one at 0 or above gives none.
  rect.SetOffset({});
  rect.SetOffset({0, std::max(0.0f, -rect.ScreenRect().min.y)});
}

}  // namespace engine
