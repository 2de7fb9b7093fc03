#pragma once

#include <string>

#include "engine/content/bindable_event.h"
#include "engine/input/input.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/line_editor.h"

namespace engine {

class Text;
class UiRect;

/// One line that the player types. A tap begins the edit; Enter or a touch elsewhere ends it, and
/// Escape ends it with the old text back.
class InputField : public Control {
 public:
  static void Describe(Schema<InputField>& schema);

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

  const std::string& GetText() const { return text; }
  /// Notifies nobody.
  void SetText(std::string_view value);

  bool IsEditing() const { return editing == this; }
  void BeginEdit();
  void EndEdit();

  BindableEvent<std::string> onChanged;
  BindableEvent<std::string> onEndEdit;

 private:
  void OnTapped() override { BeginEdit(); }
  bool WasTouchedElsewhere() const;
  void Apply(const Keystroke& keystroke);
  void Show();
  void ShowCaret();
  /// Offsets between the text and what the label shows, which differ when masked.
  size_t ShownOffset(size_t offset) const;
  size_t TextOffset(size_t shownOffset) const;

  /// The one field that has the keyboard.
  static inline Ref<InputField> editing;

  std::string text;
  /// In code points; 0 for no limit.
  int characterLimit = 0;
  /// Shows a dot for each character, as for a password.
  bool masked = false;
  /// As wide as its text, at the left edge of a parent that clips it.
  Ref<Text> label;
  Ref<SceneObject> placeholder;
  /// A child of the label, at its left edge.
  Ref<UiRect> caret;

  LineEditor editor;
  std::string textBeforeEdit;
  double blinkStart = 0;
};

}  // namespace engine
