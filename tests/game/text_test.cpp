/*
 * Unit tests for the forms library's text and number conversions, its Variant arithmetic and its
 * random generator, each checked against expected results. They pin down the exact rounding, range
 * checks and formatting the game relies on when it reads saved values and shows the score and the
 * time.
 */
#include "forms/text.h"

#include <gtest/gtest.h>

#include "forms/random.h"
#include "forms/variant.h"

namespace {

using namespace forms;

TEST(NumberText, WholeNumberConversionsRoundHalfToEvenWithinTheirRange) {
  struct Case {
    const char* line;
    std::optional<std::int16_t> whole16;
    std::optional<std::int32_t> whole32;
  };
  // Halves round to even: 94.5 gives 94, 95.5 gives 96 and -2.5 gives -2. 32767.5 rounds to 32768,
  // which fits only the 32-bit type, while -32768.5 rounds to -32768, which fits both. A comma,
  // trailing letters, inf, nan and out-of-range values are all rejected.
  const Case cases[] = {
      {"95.6", 96, 96},        {"94.5", 94, 94},       {"95.5", 96, 96},
      {"-0.4", 0, 0},          {"-2.5", -2, -2},       {" 12 ", 12, 12},
      {"32767", 32767, 32767}, {"32767.5", {}, 32768}, {"-32768.5", -32768, -32768},
      {"42525", {}, 42525},    {"1E+3", 1000, 1000},   {"abc", {}, {}},
      {"", {}, {}},            {"1,5", {}, {}},        {"inf", {}, {}},
      {"nan", {}, {}},         {"12x", {}, {}},        {"3000000000", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toInt16(c.line), c.whole16) << c.line;
    EXPECT_EQ(toInt32(c.line), c.whole32) << c.line;
  }
}

TEST(NumberText, SingleShowsAtMostSevenSignificantDigitsInPlainDecimal) {
  float score = 90;
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    // The sum is taken in double and narrowed to single, as the game does; by the third step the
    // single error shows as 90.01199.
    score = static_cast<float>(static_cast<double>(score) + 0.004);
    shown.push_back(formatSingle(score));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"90.004", "90.008", "90.01199"}));
  struct Case {
    float value;
    const char* text;
  };
  // 12345678 shows as 12345680: past seven significant digits the rest is zero-filled rather than
  // written with an exponent.
  const Case cases[] = {{0, "0"},          {-0.0f, "0"},          {90, "90"},
                        {-0.4f, "-0.4"},   {42525, "42525"},      {35699.99f, "35699.99"},
                        {1e-5f, "0.00001"}, {12345678, "12345680"}, {100.25641f, "100.2564"}};
  for (const Case& c : cases) EXPECT_EQ(formatSingle(c.value), c.text) << c.value;
}

TEST(NumberText, ElapsedTimeAsHoursMinutesSeconds) {
  EXPECT_EQ(formatElapsed(65.0 / 86400), "0:01:05");
  EXPECT_EQ(formatElapsed((10 * 3600 + 2) / 86400.0), "10:00:02");
  // A negative span wraps into the previous day.
  EXPECT_EQ(formatElapsed(-10.0 / 86400), "23:59:50") << "across midnight";
}

TEST(NumberText, TruthWordsReadBackExactly) {
  EXPECT_EQ(toBool(truthWord(true)), true);
  EXPECT_EQ(toBool(truthWord(false)), false);
  EXPECT_EQ(toBool("maybe"), std::nullopt);
  // Only truthWord's own spelling reads back; the English word is not accepted.
  EXPECT_EQ(toBool("true"), std::nullopt);
}

TEST(VariantNumbers, TextComputesAsTheNumberItSpellsAndArithmeticLeavesANumber) {
  Variant level = Variant::text(" 3 ");
  EXPECT_TRUE(level == 3);
  EXPECT_TRUE(level > 2);
  EXPECT_EQ(level.display(), " 3 ") << "a text is kept as it was read";
  Variant rise = Variant::text("-400");
  rise = rise - 1;
  EXPECT_FALSE(rise.isText());
  EXPECT_EQ(rise.display(), "-401");
  EXPECT_THROW((void)Variant::text("abc").number(), NotANumber);
  EXPECT_EQ(Variant().number(), 0) << "empty counts as 0";
}

TEST(VariantNumbers, WholeNumbersWidenInsteadOfOverflowing) {
  Variant big(std::numeric_limits<std::int64_t>::max());
  Variant wider = big + 1;
  EXPECT_FALSE(wider.isWhole());
  EXPECT_GT(wider.number(), 9.2e18);
}

TEST(RandomNumbers, SeedingWithTheSameNumberNeverRestartsTheSequence) {
  Generator g;
  g.seed(0.5);
  const double first = g.next();
  g.seed(0.5);
  const double second = g.next();
  // Reseeding with the same value continues the sequence rather than repeating its first number.
  EXPECT_NE(first, second);
  for (int i = 0; i < 10000; ++i) {
    const double r = g.next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

}  // namespace
