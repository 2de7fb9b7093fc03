/*
 * Links the button on the same object to a shared click source, creating that source when none
 * exists.
 */
#include "services/audio/button_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"

namespace game {

void ButtonSfx::Describe(Schema<ButtonSfx>& schema) { schema.Required("sfx", &ButtonSfx::sfx); }

void ButtonSfx::OnStart() {
  const Ref<Button> button = GetComponent<Button>();
  if (!button) {
    log::Error("No button to link sfx to!");
    return;
  }
  // Called for its side effect: the source is made now instead of at the first click.
  SharedSource();
  ListenWhileAlive(button->onClick, &ButtonSfx::Click);
}

void ButtonSfx::Click() { SharedSource().Play(); }

AudioSource& ButtonSfx::SharedSource() const {
  if (!sharedSfx) sharedSfx = Instantiate(sfx);
  return *sharedSfx;
}

}  // namespace game
