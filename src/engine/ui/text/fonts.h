#pragma once

#include "engine/ui/text/text_style.h"
#include "engine/ui/text/typeface.h"

/// The fonts installed on the system. Each is opened on first use and lasts as long as the process.
/// For the main thread only.
namespace engine::fonts {

/// The heading font has a single weight.
const Typeface& Get(Font font, bool bold = false);
const Typeface& Emoji();
const Typeface& Icons();

/// The closest-looking typeface that has a character which the game's own fonts lack, or null.
const Typeface* Fallback(char32_t character);

}  // namespace engine::fonts
