#include <string>
#include <vector>

#include "game/support.h"

namespace {

const std::vector<std::string> lines = {
    "Программист: Вельзорин",
    "Спонсор: Вельзорин",
    "Художник от слова *худо*: Вельзорин",
    "Хакер: Вельзорин",
    "Дизайнер: Вельзорин",
    "Печатная машинка: Вельзорин",
    "Замысел: Вельзорин",
    "Реализация: Вельзорин",
    "Честное слово, пока писал, запарился...",
    "Ночами не спал...",
    "Днями сидел...",
    "Ходил в школу, где тоже думал об этом...",
    "Запомни это имя: Вельзорин",
    "Большое спасибо родителям, а также моему другу Тарвелю",
    "Спасибо за внимание. Удачи и безоблачного будущего. Вельзорин.",
};

class CreditsTest : public GameTest {
 protected:
  // What the player sees of the credits label: each change, as the desktop draws it after a
  // handler, with the moment it came. An empty text is the hidden label.
  struct Seen {
    forms::Scheduler::Ms at;
    std::string text;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  std::vector<Seen> seen;

  void SetUp() override {
    game();
    program.redraw = [this] {
      const std::string now = game().tit.Visible ? game().tit.Caption : "";
      if (now != (seen.empty() ? "" : seen.back().text)) seen.push_back({scheduler.now(), now});
    };
  }
  void TearDown() override { program.redraw = nullptr; }

  // The roll shows every line from `from` on, one every 4 s from `start`, then hides.
  static std::vector<Seen> rollFrom(std::size_t from, forms::Scheduler::Ms start) {
    std::vector<Seen> all;
    for (std::size_t i = from; i < lines.size(); ++i)
      all.push_back({start + 4000 * static_cast<forms::Scheduler::Ms>(i - from + 1), lines[i]});
    all.push_back({start + 4000 * static_cast<forms::Scheduler::Ms>(lines.size() - from + 1), ""});
    return all;
  }
};

TEST_F(CreditsTest, TitryRollsEveryLineFourSecondsApartAndEndsAfterSixtyFour) {
  act([&] { game().Titry.Click(); });
  advance(70000);
  EXPECT_EQ(seen, rollFrom(0, 0));
  EXPECT_EQ(seen.back().at, 64000);
  EXPECT_FALSE(game().Timer4.Enabled);
  EXPECT_EQ(game().creditStep, 0);
}

TEST_F(CreditsTest, TitryDuringARollKeepsTheLineUntilTheNextFiringShowsTheFirst) {
  act([&] { game().Titry.Click(); });
  advance(21000);  // the fifth line shows since 20 s
  act([&] { game().Titry.Click(); });
  EXPECT_EQ(game().tit.Caption, lines[4]);
  EXPECT_EQ(game().creditStep, 0);
  advance(2999);
  EXPECT_EQ(game().tit.Caption, lines[4]);
  advance(1);
  EXPECT_EQ(game().tit.Caption, lines[0]);
}

TEST_F(CreditsTest, TitryResumesPlayUnlessAPlaybackRuns) {
  for (const bool playback : {false, true}) {
    SCOPED_TRACE(playback ? "during a playback" : "in play");
    act([&] {
      game().game_Click();
      game().tmrPlay.Enabled = playback;
    });
    act([&] { game().Titry.Click(); });
    EXPECT_TRUE(game().Timer4.Enabled);
    EXPECT_EQ(game().Timer1.Enabled, !playback);
    EXPECT_EQ(game().Timer2.Enabled, !playback);
  }
}

TEST_F(CreditsTest, AClickStopsTheRollWhichGoesOnWithTheNextLineWhenSwitchedOnAgain) {
  act([&] { game().Titry.Click(); });
  advance(12000);  // the third line shows
  act([&] { game().tit.Click(); });
  EXPECT_FALSE(game().tit.Visible);
  EXPECT_FALSE(game().Timer4.Enabled);
  EXPECT_EQ(game().creditStep, 3);
  advance(20000);
  EXPECT_FALSE(game().tit.Visible);
  // The fifth level switches the roll on again from where it stopped.
  seen.clear();
  act([&] { game().Timer4.Enabled = true; });
  advance(60000);
  EXPECT_EQ(seen, rollFrom(3, 32000));
}

TEST_F(CreditsTest, ARollStoppedDuringItsLastLineEndsAtOnceWithNothingSeen) {
  act([&] { game().Titry.Click(); });
  advance(60000);  // the last line shows
  act([&] { game().tit.Click(); });
  seen.clear();
  act([&] { game().Timer4.Enabled = true; });
  advance(4000);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(game().tit.Visible);
  EXPECT_FALSE(game().Timer4.Enabled);
  EXPECT_EQ(game().creditStep, 0);
}

}  // namespace
