/*
 * Finds installed fonts through Fontconfig and opens them as typefaces. The named fonts are
 * matched by family and style on first use and kept until the program ends. For characters that
 * need another font, a sorted list of the system's fonts is searched, and its entries are opened
 * one by one as they are needed. All queries share one configuration.
 */
#include "engine/ui/text/fonts.h"

#include <deque>
#include <optional>

#include <fontconfig/fontconfig.h>

#include "engine/core/log.h"

namespace engine::fonts {
namespace {

// The release function is part of the type, so no deleter has to be passed in or stored.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// Fontconfig never frees its default configuration, which leak checkers report.
FcConfig* Configuration() {
  static const Owned<FcConfig, FcConfigDestroy> configuration(FcInitLoadConfigAndFonts());
  return configuration.get();
}

// The pattern owns the text it hands out, so a copy is returned that can outlive it. Only the
// first value of the property is read.
std::string TextOf(const FcPattern* font, const char* property) {
  FcChar8* text = nullptr;
  if (FcPatternGetString(font, property, 0, &text) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(text);
}

Typeface Open(const FcPattern* font) {
  // A font file can hold several faces. The index stays 0 if the pattern has none.
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return {TextOf(font, FC_FILE), index};
}

Pattern Request(const std::string& description) {
  Pattern request(FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())));
  // Fontconfig expects both substitutions before matching or sorting: first the configuration's
  // rules, then defaults for what is still unset.
  FcConfigSubstitute(Configuration(), request.get(), FcMatchPattern);
  FcDefaultSubstitute(request.get());
  return request;
}

Typeface OpenClosest(const std::string& family, const std::string& properties) {
  FcResult result{};
  const Pattern font(FcFontMatch(Configuration(), Request(family + properties).get(), &result));
  // Fontconfig returns the nearest font even when the family is absent, so only comparing the
  // names reveals a replacement.
  if (!font || TextOf(font.get(), FC_FAMILY) != family) {
    log::Warning("The font {} is not installed; another takes its place.", family);
  }
  return font ? Open(font.get()) : Typeface("", 0);
}

/// The system's fonts from the best match to the worst, each opened when a character needs it.
class FallbackList {
 public:
  FallbackList() {
    FcResult result{};
    const Pattern request = Request("Lato,sans-serif:bold");
    // `FcTrue` trims the list, dropping fonts that add no characters to those before them.
    fonts.reset(FcFontSort(Configuration(), request.get(), FcTrue, nullptr, &result));
    // `opened` runs parallel to the font set, index by index. If sorting failed it stays empty,
    // and `Find` then never touches `fonts`.
    if (fonts) opened.resize(fonts->nfont);
  }

  // Null if no font has the character. A returned pointer stays valid as long as the list, because
  // `opened` is not resized after construction.
  const Typeface* Find(char32_t character) const {
    for (size_t i = 0; i < opened.size(); ++i) {
      if (!HasOutline(fonts->fonts[i], character)) continue;
      if (!opened[i]) opened[i].emplace(Open(fonts->fonts[i]));
      return &*opened[i];
    }
    return nullptr;
  }

 private:
  // Fonts without outlines are passed over. A property that the pattern lacks leaves its default,
  // which counts as no.
  static bool HasOutline(const FcPattern* font, char32_t character) {
    FcBool isOutline = FcFalse;
    FcCharSet* characters = nullptr;
    FcPatternGetBool(font, FC_OUTLINE, 0, &isOutline);
    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    return isOutline && characters && FcCharSetHasChar(characters, character);
  }

  Owned<FcFontSet, FcFontSetDestroy> fonts;
  mutable std::deque<std::optional<Typeface>> opened;
};

}  // namespace

// The first call opens all three fonts, whichever one it asks for. `bold` has no effect on the
// heading font.
const Typeface& Get(Font font, bool bold) {
  static const Typeface heading = OpenClosest("Dosis", ":style=ExtraBold:extrabold");
  static const Typeface body = OpenClosest("Lato", ":style=Bold:bold");
  static const Typeface boldBody = OpenClosest("Lato", ":style=Black:black");
  if (font == Font::Heading) return heading;
  return bold ? boldBody : body;
}

const Typeface& Emoji() {
  static const Typeface emoji = OpenClosest("Noto Color Emoji", "");
  return emoji;
}

const Typeface& Icons() {
  static const Typeface icons = OpenClosest("Material Design Icons", "");
  return icons;
}

const Typeface* Fallback(char32_t character) {
  // The system's fonts are sorted only when the first fallback is asked for.
  static const FallbackList list;
  return list.Find(character);
}

}  // namespace engine::fonts
