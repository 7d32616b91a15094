/*
 * Tests of the game window on its own: the state its load lays out, the drift drawn for each
 * cloud, its design sizes and menu, which controls take the mouse, steering, pausing and resuming,
 * shortcuts, and when the first tick comes.
 */
#include <gtest/gtest.h>

#include "game/support.h"
#include "play/pictures.h"

namespace {

class GameWindowTest : public GameTest {};

TEST_F(GameWindowTest, LoadLaysOutThePlayState) {
  // 6 × 3600 = 21600 s is a quarter of 86400, so startTime is 0.25 and the generator is seeded
  // once with that number.
  clock.startSeconds = 6 * 3600;  // 6 a.m.: a quarter of a day
  // One scripted number for each of the eight clouds' drift: 30 − 60 × 0.5 gives a drift of 0 for
  // each of them.
  random.script = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  Form2& g = game();

  EXPECT_FALSE(g.EndRec.Enabled);
  EXPECT_FALSE(g.StopPlay.Enabled);
  EXPECT_TRUE(g.BeginRec.Enabled);
  EXPECT_TRUE(g.BeginPlay.Enabled);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(g.Command2[i].Left, startLayout[i][0]);
    EXPECT_EQ(g.Command2[i].Top, startLayout[i][1]);
    EXPECT_EQ(g.riseSpeed[i], 0);
    EXPECT_EQ(g.driftSpeed[i], 0);
  }
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.startTime, 0.25f);
  EXPECT_EQ(random.seeds, std::vector<double>{0.25});
  EXPECT_EQ(static_cast<float>(g.score), 90.0f);
  EXPECT_EQ(g.cloudLast, 7);
  EXPECT_EQ(g.creditStep, 0);
  EXPECT_TRUE(g.Timer1.Enabled);
  EXPECT_TRUE(g.Timer2.Enabled);
  for (const forms::Timer* t : {&g.Timer4, &g.Timer5, &g.tmrBoom, &g.tmrRec, &g.tmrPlay})
    EXPECT_FALSE(t->Enabled);
  EXPECT_EQ(g.Label3.Caption, "Ничего");
  EXPECT_EQ(g.Label1.Caption, "Очки");
  EXPECT_EQ(g.Label4.Caption, "Тайм");
  EXPECT_FALSE(g.Visible);
}

TEST_F(GameWindowTest, LoadGivesEachCloudAWholeDriftFromMinus30To30) {
  struct Case {
    double r;
    int drift;
  };
  // 30 - 60r to the nearest whole number, a half to the even one: each end value comes half as
  // often as the values between.
  const Case cases[] = {
      {0.0, 30},       {1.0 / 120, 30},           {1.0 / 120 + 1e-9, 29}, {0.25, 15},
      {0.5, 0},        {119.0 / 120 - 1e-9, -29}, {119.0 / 120, -30},     {0.9999999, -30},
  };
  // Each case builds a fresh Program on the test's own services. The script is set before form2()
  // is first asked for, and the drift checked is cloud 0's.
  for (const Case& c : cases) {
    // Tracing the cases: at r = 1/120, 30 − 0.5 = 29.5 rounds to the even 30, while one step above
    // it gives 29. At r = 119/120, −29.5 rounds to −30.
    Program fresh({scheduler, messages, clock, random, ending, folder.path()});
    random.script = {c.r};
    EXPECT_EQ(fresh.form2().driftSpeed[0], c.drift) << "r = " << c.r;
  }
}

TEST_F(GameWindowTest, DesignOfTheWindow) {
  Form2& g = game();
  EXPECT_EQ(g.Caption, "Vaskolim");
  EXPECT_EQ(g.ScaleWidth, 8415);
  EXPECT_EQ(g.ScaleHeight, 6495);
  // The outer size is 90 wider and 645 taller than the inner scale area of 8415 × 6495.
  EXPECT_EQ(g.Width, 8505);
  EXPECT_EQ(g.Height, 7140);
  EXPECT_EQ(g.Picture, pictures::Praetorians);
  EXPECT_EQ(g.Command2[5].Picture, pictures::GreyCloud);
  EXPECT_EQ(g.Command2[4].Picture, pictures::Cloud);
  EXPECT_EQ(g.Command1.Left, 3360);
  EXPECT_EQ(g.Command1.Top, 6360);
  EXPECT_EQ(g.Samolot.Left, -480);
  EXPECT_EQ(g.Image3.Top, 7560);
  // The menu is read in order; an item without a key has an empty shortcut.
  std::vector<std::string> captions, keys;
  for (const forms::MenuItem* item : g.menu) {
    captions.push_back(item->Caption);
    keys.push_back(item->Shortcut);
  }
  EXPECT_EQ(g.MenuCaption, "Меню");
  EXPECT_EQ(captions, (std::vector<std::string>{
                          "Новая игра", "Сохранить игру", "Загрузить игру", "Пауза", "Галерея",
                          "Титры", "О программе", "Начать запись", "Закончить запись",
                          "Начать воспроизведение", "Остановить воспроизведение",
                          "Мгновенный выход"}));
  EXPECT_EQ(keys, (std::vector<std::string>{"F2", "", "", "F3", "F4", "", "", "", "", "", "",
                                            "F12"}));
}

TEST_F(GameWindowTest, MouseReachesTheWindowOverSpritesAndTheLossLabelOnly) {
  Form2& g = game();
  g.tit.Visible = true;
  g.Zapis.Visible = true;
  struct Case {
    const char* over;
    float x, y;
    // A null taker means the mouse passes through the control to the window itself, as it does
    // over clouds, the heater, the plane and the loss label.
    const forms::Control* taker;  // null: the window itself
  };
  const Case cases[] = {
      {"a cloud", startLayout[0][0] + 10, startLayout[0][1] + 10, nullptr},
      {"the heater", 3400, 6400, nullptr},
      {"the plane", 100, 700, nullptr},
      {"the loss label", 2100, 2100, nullptr},
      {"the level name", 100, 100, &g.Label3},
      {"the score", 3000, 100, &g.Label1},
      {"the time", 6000, 100, &g.Label4},
      {"the credits", 3100, 2800, &g.tit},
      {"the recording mark", 6500, 300, &g.Zapis},
  };
  for (const Case& c : cases) EXPECT_EQ(g.controlAt(c.x, c.y), c.taker) << c.over;
  g.tit.Visible = false;
  // The same point over the credits label reaches the window once that label is hidden.
  EXPECT_EQ(g.controlAt(3100, 2800), nullptr) << "a hidden label takes no mouse";
}

TEST_F(GameWindowTest, SteeringPutsTheHeaterCentreUnderTheMouseWithoutClamp) {
  Form2& g = game();
  for (float x : {0.0f, 4000.0f, 8415.0f, 20000.5f, -300.0f}) {
    g.Form_MouseMove(0, 0, x, 123);
    // The heater's Left becomes mouse x − 1020 with no clamp, so 20000.5 gives 18980.5 and −300
    // gives −1320.
    EXPECT_EQ(g.Command1.Left, x - 1020) << x;
  }
  g.tmrPlay.Enabled = true;  // a playback places the heater itself
  g.Form_MouseMove(0, 0, 100, 0);
  // During a playback a mouse move is ignored, and Left keeps −1320 from the last move, at x =
  // −300.
  EXPECT_EQ(g.Command1.Left, -300 - 1020);
}

TEST_F(GameWindowTest, OpeningTheMenuPausesUntilAClick) {
  Form2& g = game();
  g.Timer5.Enabled = true;
  g.tmrBoom.Enabled = true;
  // Opening the menu stops only the tick and the events timer; the storm and the explosion go on.
  act([&] { g.MenuClick(); });
  EXPECT_FALSE(g.Timer1.Enabled);
  EXPECT_FALSE(g.Timer2.Enabled);
  EXPECT_TRUE(g.Timer5.Enabled) << "the storm goes on";
  EXPECT_TRUE(g.tmrBoom.Enabled) << "the explosion goes on";
  advance(10000);
  EXPECT_FALSE(g.Timer1.Enabled) << "closing the menu does not restart play";
  act([&] { g.Click(); });
  EXPECT_TRUE(g.Timer1.Enabled);
  EXPECT_TRUE(g.Timer2.Enabled);
}

TEST_F(GameWindowTest, ResumePlayDoesNothingDuringAPlayback) {
  Form2& g = game();
  g.game_Click();
  g.tmrPlay.Enabled = true;
  g.ResumePlay();
  EXPECT_FALSE(g.Timer1.Enabled);
  EXPECT_FALSE(g.Timer2.Enabled);
  g.tmrPlay.Enabled = false;
  g.ResumePlay();
  EXPECT_TRUE(g.Timer1.Enabled);
  EXPECT_TRUE(g.Timer2.Enabled);
}

TEST_F(GameWindowTest, AShortcutPausesBeforeItsCommand) {
  Form2& g = game();
  bool pausedWhenRun = false;
  // Pause's handler is replaced so that it records whether both timers were already off when the
  // shortcut ran it.
  g.Pause.Click = [&] { pausedWhenRun = !g.Timer1.Enabled && !g.Timer2.Enabled; };
  EXPECT_TRUE(g.pressShortcut("F3"));
  EXPECT_TRUE(pausedWhenRun);
  // F5 belongs to no menu item, so pressShortcut returns false.
  EXPECT_FALSE(g.pressShortcut("F5"));
}

TEST_F(GameWindowTest, TheFirstTickComesOneIntervalAfterCreation) {
  Form2& g = game();
  int ticks = 0;
  g.Timer1.onTimer = [&] { ++ticks; };
  // The tick fires every 60 ms from the window's creation, so nothing fires at 59 ms and exactly
  // one tick fires at 60 ms.
  advance(59);
  EXPECT_EQ(ticks, 0);
  advance(1);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
