#pragma once

#include <string>
#include <vector>

#include "engine/content/bindable_event.h"
#include "engine/content/terms.h"
#include "engine/ui/controls/control.h"

namespace engine {

class Button;
class Text;

/// Shows one of several options, and a list of them all when tapped.
class Dropdown : public Control {
 public:
  static void Describe(Schema<Dropdown>& schema);

  void OnEnable() override;

  int Value() const { return value; }
  /// Clamps it to the options, and notifies only of a change.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void Close() { list->SetActive(false); }

  BindableEvent<int> onChanged;

 private:
  void OnTapped() override;
  void AddItem(int index);
  void KeepListOnScreen();

  std::vector<Term> options;
  int value = 0;
  Ref<Text> label;
  /// Active while it is open.
  Ref<SceneObject> list;
  /// Gets a copy of `item` for each option.
  Ref<SceneObject> items;
  /// Its child "Chosen", if it has one, is active on the current option alone.
  Template<Button> item;
};

}  // namespace engine
