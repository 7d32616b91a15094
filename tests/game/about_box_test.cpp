#include "windows/about_box.h"

#include <functional>
#include <string>

#include "game/support.h"
#include "windows/gallery.h"

namespace {

class AboutBoxTest : public GameTest {
 protected:
  // The player opens the menu and chooses "О программе".
  Form3& openAbout() {
    choose(game().About);
    return *program.aboutBox();
  }
};

// What each way into and out of the two windows does to the tick and the events timer. Every
// row starts with both windows open and play paused by the opened menu; a playback keeps both
// timers off whatever the row.
TEST_F(AboutBoxTest, TimerSwitchesOfTheGalleryAndTheAboutBox) {
  struct Row {
    const char* action;
    std::function<void(Program&)> run;
    bool tick, events;  // without a playback
  };
  const Row rows[] = {
      {"Галерея", [](Program& p) { p.form2().Picturies.Click(); }, true, true},
      {"О программе", [](Program& p) { p.form2().About.Click(); }, false, false},
      {"a pick", [](Program& p) { p.gallery()->Image1.at(11).Click(); }, false, false},
      {"the bare strip", [](Program& p) { p.gallery()->Click(); }, false, false},
      {"the gallery's OK", [](Program& p) { p.gallery()->Command1.Click(); }, true, false},
      {"the about box's OK", [](Program& p) { p.aboutBox()->Command1.Click(); }, true, false},
      {"the about box's words", [](Program& p) { p.aboutBox()->Label1.Click(); }, true, false},
      {"the gallery's close box", [](Program& p) { p.gallery()->CloseBox(); }, false, false},
      {"the about box's close box", [](Program& p) { p.aboutBox()->CloseBox(); }, false, false},
  };
  for (const bool playback : {false, true}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.action) + (playback ? " during a playback" : ""));
      act([&] {
        game().Picturies.Click();
        game().About.Click();
        game().game_Click();
        game().tmrPlay.Enabled = playback;
      });
      act([&] { row.run(program); });
      EXPECT_EQ(game().Timer1.Enabled, row.tick && !playback);
      EXPECT_EQ(game().Timer2.Enabled, row.events && !playback);
      EXPECT_EQ(game().tmrPlay.Enabled, playback);
    }
  }
}

TEST_F(AboutBoxTest, ThereIsOneBoxAndItsOkItsWordsAndItsCloseBoxCloseIt) {
  const std::function<void(Form3&)> ways[] = {
      [](Form3& box) { box.Command1.Click(); },
      [](Form3& box) { box.Label1.Click(); },
      [](Form3& box) { box.CloseBox(); },
  };
  for (const auto& close : ways) {
    Form3& box = openAbout();
    EXPECT_TRUE(box.Visible);
    act([&] { game().About.Click(); });
    EXPECT_EQ(program.aboutBox(), &box);  // no second box
    act([&] { close(box); });
    EXPECT_EQ(program.aboutBox(), nullptr);
  }
}

TEST_F(AboutBoxTest, BothOkButtonsAreWrittenInCyrillicLetters) {
  act([&] {
    game().Picturies.Click();
    game().About.Click();
  });
  for (const forms::Control* ok : {&program.gallery()->Command1, &program.aboutBox()->Command1}) {
    EXPECT_EQ(ok->kind, forms::ControlKind::Button);
    EXPECT_EQ(ok->Caption, "\u041e\u041a");
  }
}

}  // namespace
