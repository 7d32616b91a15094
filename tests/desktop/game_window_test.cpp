#include <QMenu>
#include <QMenuBar>

#include "desktop/support.h"

namespace {

class GameWindowDesktopTest : public DesktopTest {
 protected:
  Form2& g = showGame();

  void pause() { act([&] { g.game_Click(); }); }
  bool running() const { return g.Timer1.Enabled && g.Timer2.Enabled; }
};

TEST_F(GameWindowDesktopTest, AClickOverASpriteOrTheLossLabelResumesPlay) {
  struct Case {
    const char* over;
    float x, y;
  };
  const Case cases[] = {
      {"a cloud", startLayout[0][0] + 100, startLayout[0][1] + 100},
      {"the heater", 3400, 6400},
      {"the loss label", 2100, 2100},
      {"the bare field", 8000, 5000},
  };
  for (const Case& c : cases) {
    pause();
    click(g, c.x, c.y);
    EXPECT_TRUE(running()) << c.over;
  }
}

TEST_F(GameWindowDesktopTest, AClickOnTheStripLabelsDoesNotResume) {
  for (float x : {100.0f, 3000.0f, 6000.0f}) {
    pause();
    click(g, x, 100);
    EXPECT_FALSE(running()) << x;
  }
}

TEST_F(GameWindowDesktopTest, AMouseMoveSteersTheHeater) {
  move(g, 4500, 3000);
  EXPECT_EQ(g.Command1.Left, 4500 - 1020);
  move(g, 0, 3000);
  EXPECT_EQ(g.Command1.Left, -1020);
}

TEST_F(GameWindowDesktopTest, OpeningTheMenuPauses) {
  QMenu* menu = widget(g)->menuBar()->actions().at(0)->menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "Меню");
  EXPECT_EQ(menu->actions().size(), 12);
  EXPECT_FALSE(widget(g)->action("EndRec")->isEnabled());
  menu->popup(QPoint(0, 0));
  EXPECT_FALSE(running());
  menu->hide();
  EXPECT_FALSE(running()) << "closing the menu leaves play paused";
}

TEST_F(GameWindowDesktopTest, TheWindowShowsTheStripOverTheField) {
  const QImage shot = canvas(g)->grab().toImage();
  EXPECT_EQ(shot.size(), QSize(561, 433));
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(128, 128, 255)) << "the level name's strip";
}

TEST_F(GameWindowDesktopTest, TimersRunThroughTheDesktop) {
  int ticks = 0;
  g.Timer1.onTimer = [&] { ++ticks; };
  elapse(600);
  EXPECT_EQ(ticks, 10);
}

}  // namespace
