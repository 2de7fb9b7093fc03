/*
 * Loads the texts of a language and looks them up by term. `ReadLanguage` gathers all files of a
 * language's folder into one map, which `Terms` holds for `Translate` and for the check in
 * `Codec<Term>`.
 */
#include "engine/content/terms.h"

#include "engine/content/content.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

Texts ReadLanguage(std::string_view language) {
  ContentFiles& files = Service<Content>().Files();
  const std::string folder = fmt::format("text/{}", language);
  Texts texts;
  for (const std::string& name : files.List(folder)) {
    const ContentValue file = files.Read(folder + '/' + name);
    for (const JsonMember& member : file.Members()) {
      const ContentValue text = file[member.key];
      // `emplace` leaves an existing entry alone and reports it, which exposes a term defined
      // twice.
      if (!texts.emplace(member.key, text.As<std::string>()).second) {
        text.Fail("another file has this term too");
      }
    }
  }
  return texts;
}

}  // namespace

Terms::Terms() : texts(ReadLanguage(kEnglish)) {}

void Terms::SetLanguage(std::string_view language) {
  texts = ReadLanguage(language);
  // `merge` moves over only the missing keys, so English never replaces a translation. Listeners
  // are told afterwards, when the map is complete.
  texts.merge(ReadLanguage(kEnglish));
  OnLanguageChanged.Raise();
}

// The pointer leads into the map and must not be kept across `SetLanguage`.
const std::string* Terms::Find(std::string_view term) const {
  const auto found = texts.find(term);
  return found == texts.end() ? nullptr : &found->second;
}

std::string Translate(std::string_view term) {
  if (const std::string* text = Service<Terms>().Find(term)) return *text;
  log::EngineError("Unknown term \"{}\"", term);
  return std::string(term);
}

void Codec<Term>::Read(Term& term, const ContentValue& content) {
  term.key = content.json.AsString();
  // An empty term is allowed and means no text.
  if (!term.IsEmpty() && !Service<Terms>().Find(term.key)) {
    content.Fail(fmt::format("unknown term \"{}\"", term.key));
  }
}

}  // namespace engine
