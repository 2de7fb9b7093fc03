/*
 * Turns the frame's keystrokes into edits of one line and shows the result in the label, as dots
 * if masked. `editor` holds the line and caret, while `text` is the copy that callers read; Apply
 * brings `text` up to date and raises `onChanged` if it differed. The static `editing` names the
 * field that has the keyboard, so beginning an edit in one field ends it in another. ShownOffset
 * and TextOffset convert the caret's byte offset between the text and its dots.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/content/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
/// Lit for most of each blink, so that a glance finds it.
constexpr double kLitShare = 0.7;
constexpr std::string_view kMaskDot = "\u2022";

// UTF-8 continuation bytes look like 10xxxxxx, so any other byte begins a code point: of the bytes
// C3 A9 only C3 counts.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

size_t CharactersIn(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
  schema.Extends<Control>();
  schema.Field("text", &InputField::text);
  schema.Field("characterLimit", &InputField::characterLimit);
  schema.Field("masked", &InputField::masked);
  schema.Required("label", &InputField::label);
  schema.Field("placeholder", &InputField::placeholder);
  schema.Required("caret", &InputField::caret);
  schema.Field("onChanged", &InputField::onChanged);
  schema.Field("onEndEdit", &InputField::onEndEdit);
  schema.Action("BeginEdit", &InputField::BeginEdit);
}

void InputField::OnEnable() {
  Control::OnEnable();
  // What the player types must appear as it is, not be read as markup.
  label->SetRichText(false);
  Show();
}

void InputField::OnUpdate() {
  Control::OnUpdate();
  for (const Keystroke& keystroke : Input::Get().Keystrokes()) {
    // Asked for each keystroke, since Enter or Escape can end the edit partway through the list;
    // the rest is then ignored.
    if (IsEditing()) Apply(keystroke);
  }
  if (IsEditing() && (!IsInteractable() || WasTouchedElsewhere())) EndEdit();
  if (IsEditing()) ShowCaret();
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEdit();
}

void InputField::OnPointerClick(const PointerEvent& event) {
  Control::OnPointerClick(event);
  // Comes after the base class has handled the click, so that a tap that began the edit places the
  // caret too.
  if (!IsEditing()) return;
  UiRect& line = label->Frame();
  const Vec2 point = line.Size() * Vec2(line.FractionAt(event.position).x, 0.5f);
  editor.SetCaret(TextOffset(label->Shaped().OffsetAt(point)));
}

void InputField::SetText(std::string_view value) {
  text = value;
  editor.SetLine(text);
  Show();
}

void InputField::BeginEdit() {
  if (IsEditing() || !IsActiveAndEnabled()) return;
  // EndEdit clears `editing` and switches typing off, so it must run before this field claims
  // both.
  if (editing) editing->EndEdit();
  editing = this;
  textBeforeEdit = text;
  blinkStart = Time::RealNow();
  Input::Get().SetTyping(true);
  // Gives the editor the line with the caret at its end, and makes the caret visible now that
  // `editing` is set.
  SetText(textBeforeEdit);
}

void InputField::EndEdit() {
  if (!IsEditing()) return;
  // Cleared first, so that Show hides the caret and a handler of `onEndEdit` that calls EndEdit
  // again returns at once.
  editing = nullptr;
  Input::Get().SetTyping(false);
  Show();
  label->Frame().SetOffset({});
  onEndEdit.Raise(text);
}

bool InputField::WasTouchedElsewhere() const {
  return std::ranges::any_of(Input::Get().Touches(), [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !Frame().ScreenRect().Contains(touch.position);
  });
}

void InputField::Apply(const Keystroke& keystroke) {
  const Key* key = std::get_if<Key>(&keystroke);
  if (!key) {
    editor.Insert(std::get<std::string>(keystroke), characterLimit);
  } else if (*key == Key::Escape) {
    editor.SetLine(textBeforeEdit);
  } else {
    editor.Press(*key);
  }
  blinkStart = Time::RealNow();
  // The exchange stores the new line and compares the old one, so moving the caret alone notifies
  // nobody.
  if (std::exchange(text, editor.Line()) != editor.Line()) {
    Show();
    onChanged.Raise(text);
  }
  // Comes last, so that `text` is current and `onChanged` has gone out before `onEndEdit`.
  if (key && (*key == Key::Enter || *key == Key::Escape)) EndEdit();
}

void InputField::Show() {
  if (!masked) {
    label->SetText(text);
  } else {
    std::string dots;
    for (size_t count = CharactersIn(text); count > 0; --count) dots += kMaskDot;
    label->SetText(dots);
  }
  if (placeholder) placeholder->SetActive(text.empty());
  caret->Object().SetActive(IsEditing());
}

// The caret blinks by its scale, which costs no layout.
void InputField::ShowCaret() {
  UiRect& line = label->Frame();
  const float x = label->Shaped().CaretAt(ShownOffset(editor.Caret())).min.x;
  const float room = line.Parent()->Size().x - caret->Size().x;
  // Slides the line left once the caret would leave the parent: with room for 200 and the caret at
  // 260, the offset is -60.
  line.SetOffset({std::min(0.0f, room - x), 0});
  caret->SetOffset({x, 0});
  const bool lit =
      std::fmod(Time::RealNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds * kLitShare;
  caret->Object().SetLocalScale(Vec3(lit ? 1 : 0));
}

size_t InputField::ShownOffset(size_t offset) const {
  if (!masked) return offset;
  // A dot takes three bytes, so a caret after one two-byte character moves from offset 2 to 3.
  return CharactersIn(std::string_view(text).substr(0, offset)) * kMaskDot.size();
}

size_t InputField::TextOffset(size_t shownOffset) const {
  if (!masked) return shownOffset;
  size_t characters = shownOffset / kMaskDot.size();
  for (size_t at = 0; at < text.size(); ++at) {
    // Counts down the characters to skip. For shown offset 3 and a two-byte character followed by
    // "a", byte 0 uses up the one character, byte 1 starts none, and 2 is returned.
    if (StartsCharacter(text[at]) && characters-- == 0) return at;
  }
  return text.size();
}

}  // namespace engine
