/*
 * Parses short note patterns and checks the resulting notes as start step, length, pitch and
 * loudness, then the message for each kind of bad text.
 */
#include "engine/audio/synth/note_pattern.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::FieldsAre;

TEST(NotePatternTest, ReadsChordsHoldsRestsAndRepeatedPhrases) {
  // Holds lengthen the whole chord to 3 steps. The hold at step 4 follows a rest, so it yields no
  // note but still takes up its step.
  const auto pattern = NotePattern::Parse("C4+F#4! -*2 . | - $up*2 x", {{"up", "Bb2?"}}, 4);
  EXPECT_EQ(pattern.steps, 8);
  EXPECT_THAT(pattern.notes,
              testing::ElementsAre(FieldsAre(0, 3, 60, 1.3f), FieldsAre(0, 3, 66, 1.3f),
                                   FieldsAre(5, 1, 46, 0.55f), FieldsAre(6, 1, 46, 0.55f),
                                   FieldsAre(7, 1, 69, 1)));
}

TEST(NotePatternTest, NamesWhatItCannotRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"H4", "\"H4\" is not a note"},        {"!", "is not a note"},
      {"C4*x", "number of repeats"},         {"$nothing", "not a phrase"},
      {"$again", "contains itself"},         {".*2000000000", "too long"},
      {".*5 |", "1 of the 4 steps of bar 2"}};
  for (const auto& [text, problem] : cases) {
    EXPECT_THAT([&] { NotePattern::Parse(text, {{"again", "C4 $again"}}, 4); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace engine
