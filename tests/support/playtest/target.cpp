/*
 * Finds what a test points at: a text on the screen, or an active object whose path ends in the
 * given names. A Target keeps only its pattern and searches anew at each question, so it can be
 * made before the thing appears. Shown texts and label patterns have their spaces collapsed in the
 * same way, which makes them comparable.
 */
#include "support/playtest/target.h"

#include <algorithm>
#include <ranges>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/core/unicode.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/interface.h"
#include "engine/ui/world/world_text.h"
#include "support/playtest/playtest_error.h"
#include "support/playtest/reach.h"

namespace test {
namespace {

using engine::Ref;
using engine::SceneObject;

std::string CollapseSpaces(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return engine::Join(words, " ");
}

bool MatchesWildcards(std::string_view text, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return text == pattern;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  for (size_t rest = star; rest <= text.size(); ++rest) {
    if (MatchesWildcards(text.substr(rest), pattern.substr(star + 1))) return true;
  }
  return false;
}

// Car matches Car and Car(Clone), but not Car2.
bool HasName(const SceneObject& object, std::string_view name) {
  const std::string_view own = object.Name();
  return own == name || (own.starts_with(name) && own.substr(name.size()) == "(Clone)");
}

bool IsInView(const engine::WorldText& text) {
  const SceneObject& object = text.Object();
  // A text that is fully transparent or scaled to nothing is still enabled, so both are ruled out
  // here.
  const bool isDrawn = text.IsEnabled() && text.GetColor().a > 0 && object.WorldScale().x != 0;
  return isDrawn && PlaceOnScreen(object) &&
         engine::Camera::Main()->layers.Contains(object.Layer());
}

}  // namespace

std::vector<ShownText> ShownTexts() {
  std::vector<ShownText> texts;
  const auto add = [&](const auto& text) {
    std::string plain = CollapseSpaces(text->PlainText());
    if (!plain.empty()) texts.push_back({std::move(plain), text->Object()});
  };
  for (const Ref<engine::WorldText>& text : engine::FindComponents<engine::WorldText>()) {
    if (IsInView(*text)) add(text);
  }
  std::ranges::for_each(engine::Interface::Get().VisibleTexts(), add);
  return texts;
}

bool PathEndsWith(const SceneObject& object, std::string_view end) {
  // A name may itself hold slashes, as that of a template's copy can.
  if (HasName(object, end)) return true;
  // Tries each slash as the border between the parents' names and the object's own. For
  // UI/HUD/Play the own name may be HUD/Play under UI, or Play under UI/HUD.
  for (size_t slash = end.find('/'); slash != end.npos; slash = end.find('/', slash + 1)) {
    if (!HasName(object, end.substr(slash + 1))) continue;
    if (object.Parent() && PathEndsWith(*object.Parent(), end.substr(0, slash))) return true;
  }
  return false;
}

Target Label(std::string text) {
  Target target(CollapseSpaces(text));
  target.isText = true;
  return target;
}

// Texts keep the order of ShownTexts, except that pressable ones move to the front.
std::vector<Ref<SceneObject>> Target::Find() const {
  std::vector<Ref<SceneObject>> found;
  if (isText) {
    // Both sides are put in upper case, which makes the match ignore case and leaves the star as
    // it is.
    const std::string wanted = engine::unicode::ToUpper(pattern);
    for (const auto& [text, object] : ShownTexts()) {
      if (MatchesWildcards(engine::unicode::ToUpper(text), wanted)) found.push_back(object);
    }
  } else {
    engine::Scenes::VisitUntil(engine::Inactive::Skip, [&](SceneObject& object) {
      if (PathEndsWith(object, pattern)) found.emplace_back(object);
      // False keeps the visit going, so that all matches are gathered and not just the first.
      return false;
    });
  }
  // A popup's title often repeats the label of its button, and the button is what is meant.
  if (isText) std::ranges::stable_partition(found, IsPressable);
  return found;
}

engine::Vec2 Target::TapPoint() const {
  const std::vector<Ref<SceneObject>> found = Find();
  if (found.empty()) throw PlaytestError(DescribeAbsence());
  // One reachable match is enough, so a covered double does not fail the tap. If none can be
  // reached, the error gives the obstacle of the first.
  for (const Ref<SceneObject>& object : found) {
    if (const Reach reach = ReachOf(*object); reach.obstacle.empty()) return reach.point;
  }
  throw PlaytestError(fmt::format("{} is {}", ToText(), ReachOf(*found.front()).obstacle));
}

std::string Target::DescribeAbsence() const {
  if (!isText) return fmt::format("no active object's path ends in {}", pattern);
  std::string shown;
  for (const ShownText& one : ShownTexts()) shown += fmt::format(" \"{}\"", one.text);
  return fmt::format("{} is not on the screen, which shows{}", ToText(),
                     shown.empty() ? " no text" : shown);
}

std::string Target::ToText() const { return isText ? '"' + pattern + '"' : pattern; }

}  // namespace test
