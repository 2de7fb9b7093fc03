#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/content_value.h"
#include "engine/scene/event.h"

namespace engine {

/// The texts that players read, from content/text/<language>/. English stands in for any that the
/// current language lacks.
class Terms {
 public:
  static constexpr std::string_view kEnglish = "en";

  Terms();

  void SetLanguage(std::string_view language);
  /// Null for an unknown term.
  const std::string* Find(std::string_view term) const;

  static inline Event<> OnLanguageChanged;

 private:
  std::map<std::string, std::string, std::less<>> texts;
};

/// The term's text in the current language. An unknown term is an engine error and reads as itself.
std::string Translate(std::string_view term);

/// A field that names a term, which is checked on loading and looked up at each read.
struct Term {
  bool IsEmpty() const { return key.empty(); }
  std::string Text() const { return IsEmpty() ? "" : Translate(key); }
  bool operator==(const Term&) const = default;

  std::string key;
};

template <>
struct Codec<Term> {
  static void Read(Term& term, const ContentValue& content);
  static Json Write(const Term& term) { return term.key; }
};

}  // namespace engine
