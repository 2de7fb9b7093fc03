/*
 * Checks the two ways of writing a number, rounded for people and exact for saving, along with
 * format patterns and strict parsing. Exact texts are verified by parsing them back, the others
 * against literal texts.
 */
#include "engine/core/number_text.h"

#include <limits>

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

TEST(NumberTextTest, ShownNumbersHideBinaryNoise) {
  EXPECT_EQ(ToText(0.1f + 0.6f), "0.7");
  EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
  EXPECT_EQ(ToText(1234567.0f), "1234567");
  // Seven significant digits for a float: 1234567 still fits, while eight digits are rounded and
  // take an exponent.
  EXPECT_EQ(ToText(12345678.0f), "1.234568E+07");
  EXPECT_EQ(ToText(-0.0), "0");
}

TEST(NumberTextTest, SavedNumbersReadBackExactly) {
  for (const double number : {0.1 + 0.2, 1e17, -1.7976931348623157e308, 1e-300, kEndless}) {
    EXPECT_EQ(ParseDouble(ToExactText(number)), number);
  }
  EXPECT_EQ(ParseFloat(ToExactText(1 / 3.0f)), 1 / 3.0f);
  // A whole double is written without point or exponent, so it can be read as an integer.
  EXPECT_EQ(ParseInt(ToExactText(250.0)), 250);
}

TEST(NumberTextTest, PatternsRoundHalfToEven) {
  // 2.5 and 0.125 are exact ties in binary and go to the even digit, 2 and 0.12. A negative that
  // rounds to zero loses its sign.
  const std::tuple<double, const char*, const char*> cases[] = {
      {1234567.5, "N0", "1,234,568"}, {-999, "N0", "-999"},    {2.5, "N0", "2"},
      {1000, "N2", "1,000.00"},       {0.125, "0.00", "0.12"}, {61.5, "0.0000", "61.5000"},
      {9.876, "0.00s", "9.88s"},      {-0.04, "0.0", "0.0"},   {7, "00", "07"},
      {kEndless, "N0", "Infinity"},
  };
  for (const auto& [number, pattern, text] : cases) EXPECT_EQ(FormatNumber(number, pattern), text);
}

TEST(NumberTextTest, ParsingTakesTheWholeTextOrNothing) {
  EXPECT_EQ(ParseInt(" +42\n"), 42);
  EXPECT_EQ(ParseInt64("-638000000000000000"), -638'000'000'000'000'000);
  EXPECT_EQ(ParseBool("tRUE"), true);
  // 2147483648 is one more than an int holds and is refused, not wrapped.
  for (const char* text : {"", "4x", "1.5", "+-1", "2147483648", "1 2"}) {
    EXPECT_FALSE(ParseInt(text)) << text;
  }
  EXPECT_FALSE(ParseDouble("1,5"));
  EXPECT_FALSE(ParseBool("1"));
}

}  // namespace
}  // namespace engine
