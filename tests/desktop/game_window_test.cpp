/*
 * Tests the game window through the real desktop: which clicks resume a paused game, how a chord
 * of mouse buttons on the field is reported, how the mouse steers the heater, that the menu
 * pauses, what the window draws and that its timers fire through the desktop. Tests that need a
 * paused game call pause(), which goes through game_Click, and then check running(), which asks
 * for both the tick and the event timer.
 */
#include <QMenu>
#include <QMenuBar>

#include "desktop/support.h"

namespace {

// The game window is shown while the fixture is built, so every test starts with it on screen and
// playing.
class GameWindowDesktopTest : public DesktopTest {
 protected:
  Form2& g = showGame();

  void pause() { act([&] { g.game_Click(); }); }
  // One timer alone does not count: play runs only while Timer1 and Timer2 are both on.
  bool running() const { return g.Timer1.Enabled && g.Timer2.Enabled; }
};

TEST_F(GameWindowDesktopTest, AClickOverASpriteOrTheLossLabelResumesPlay) {
  struct Case {
    const char* over;
    float x, y;
  };
  // Each point lies 100 twips inside its target, so the click lands on the sprite or label and not
  // on its edge.
  const Case cases[] = {
      {"a cloud", startLayout[0][0] + 100, startLayout[0][1] + 100},
      {"the heater", 3400, 6400},
      {"the loss label", 2100, 2100},
      {"the bare field", 8000, 5000},
  };
  for (const Case& c : cases) {
    // Paused again before each case, since the click of the case before resumed play.
    pause();
    click(g, c.x, c.y);
    EXPECT_TRUE(running()) << c.over;
  }
}

TEST_F(GameWindowDesktopTest, AClickOnTheStripLabelsDoesNotResume) {
  // Points along the top strip, 100 twips down, where the strip's labels take the click instead of
  // the field.
  for (float x : {100.0f, 3000.0f, 6000.0f}) {
    pause();
    click(g, x, 100);
    EXPECT_FALSE(running()) << x;
  }
}

// The field keeps the mouse from the first press to the last release, whatever lies under the
// later presses: each button comes back as its own release, and the click comes once, at the end.
TEST_F(GameWindowDesktopTest, AChordOnTheFieldClicksOnceWhenTheLastButtonIsUp) {
  std::vector<std::string> seen;
  g.MouseDown = [&](int b, int, float, float) { seen.push_back("down " + std::to_string(b)); };
  g.MouseUp = [&](int b, int, float, float) { seen.push_back("up " + std::to_string(b)); };
  g.Click = [&] { seen.push_back("click"); };
  // The right button is pressed over the score in the strip, yet the field keeps the mouse from
  // the first press, so it still reports that press and both releases, followed by a single click.
  const QPoint field = at(8000, 5000), score = at(3000, 100);
  QTest::mousePress(canvas(g), Qt::LeftButton, Qt::NoModifier, field);
  QTest::mousePress(canvas(g), Qt::RightButton, Qt::NoModifier, score);
  QTest::mouseRelease(canvas(g), Qt::LeftButton, Qt::NoModifier, field);
  QTest::mouseRelease(canvas(g), Qt::RightButton, Qt::NoModifier, field);
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1", "down 2", "up 1", "up 2", "click"}));
}

TEST_F(GameWindowDesktopTest, AMouseMoveSteersTheHeater) {
  move(g, 4500, 3000);
  // The heater's Left follows the pointer less 1020 twips: x 4500 gives 3480, and x 0 gives -1020,
  // so nothing holds the heater inside the field.
  EXPECT_EQ(g.Command1.Left, 4500 - 1020);
  move(g, 0, 3000);
  EXPECT_EQ(g.Command1.Left, -1020);
}

TEST_F(GameWindowDesktopTest, OpeningTheMenuPauses) {
  QMenu* menu = widget(g)->menuBar()->actions().at(0)->menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "Меню");
  // Twelve items, with EndRec greyed out because no recording has begun.
  EXPECT_EQ(menu->actions().size(), 12);
  EXPECT_FALSE(widget(g)->action("EndRec")->isEnabled());
  menu->popup(QPoint(0, 0));
  EXPECT_FALSE(running());
  menu->hide();
  EXPECT_FALSE(running()) << "closing the menu leaves play paused";
}

TEST_F(GameWindowDesktopTest, TheWindowShowsTheStripOverTheField) {
  const QImage shot = canvas(g)->grab().toImage();
  // The grab covers only the window's inside, 561 by 433 pixels.
  EXPECT_EQ(shot.size(), QSize(561, 433));
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(128, 128, 255)) << "the level name's strip";
}

// A text that a label cannot hold is cut off at the label's edges: nothing outside its rectangle
// changes, whether the text runs to more lines than fit or holds a word wider than the label.
TEST_F(GameWindowDesktopTest, ALabelDrawsOnlyInsideItsRectangle) {
  struct Case {
    forms::Control Form2::*label;
    std::string text;
  };
  // Forty repeats of a word run to more lines than any label holds; eighty W's make one word wider
  // than any label.
  std::string lines, word(80, 'W');
  for (int i = 0; i < 40; ++i) lines += "Уровень ";
  const Case cases[] = {
      {&Form2::Label3, lines}, {&Form2::Label1, word},  {&Form2::Label2, lines},
      {&Form2::Label2, word},  {&Form2::Zapis, lines},  {&Form2::tit, word},
  };
  for (const Case& c : cases) {
    forms::Control& label = g.*c.label;
    SCOPED_TRACE(label.Name + " " + c.text.substr(0, 20));
    act([&] {
      label.Visible = true;
      label.Caption = "";
    });
    // The shot taken with an empty caption is the baseline, so only pixels that the text changes
    // are counted.
    const QImage empty = canvas(g)->grab().toImage();
    act([&] { label.Caption = c.text; });
    const QImage full = canvas(g)->grab().toImage();
    // The corner taken from the far edge is the first pixel outside the label; one pixel is taken
    // off because QRect includes its bottom-right corner.
    const QRect inside(at(label.Left, label.Top),
                       at(label.Left + label.Width, label.Top + label.Height) - QPoint(1, 1));
    int outside = 0, within = 0;
    for (int y = 0; y < full.height(); ++y)
      for (int x = 0; x < full.width(); ++x)
        if (full.pixel(x, y) != empty.pixel(x, y)) ++(inside.contains(x, y) ? within : outside);
    EXPECT_GT(within, 0) << "the text shows";
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(GameWindowDesktopTest, TimersRunThroughTheDesktop) {
  int ticks = 0;
  g.Timer1.onTimer = [&] { ++ticks; };
  // elapse fires every timer that falls due on the way, so 600 ms has to give exactly ten ticks.
  elapse(600);
  EXPECT_EQ(ticks, 10);
}

}  // namespace
