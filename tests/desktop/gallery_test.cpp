#include <QScreen>

#include "desktop/support.h"
#include "play/pictures.h"
#include "windows/about_box.h"
#include "windows/gallery.h"

namespace {

class WindowsDesktopTest : public DesktopTest {
 protected:
  // The game runs; the player opens the menu and chooses a window from it.
  Form2& paused() {
    Form2& game = showGame();
    act([&] { game.game_Click(); });
    return game;
  }
};

TEST_F(WindowsDesktopTest, TheGalleryPicksClearsAndClosesByMouse) {
  Form2& game = paused();
  act([&] { game.Picturies.Click(); });
  Form1& gallery = *program.gallery();
  ASSERT_NE(widget(gallery), nullptr);
  EXPECT_TRUE(widget(gallery)->isVisible());

  click(gallery, 1600, 900);  // "Русские пейзажи"
  EXPECT_EQ(game.Picture, pictures::Landscape);
  click(gallery, 2400, 300);  // the bare strip
  EXPECT_EQ(game.Picture, "");
  click(gallery, 500, 300);  // "Galaxy"
  EXPECT_EQ(game.Picture, pictures::Galaxy);

  act([&] { game.game_Click(); });
  click(gallery, 1000, 1400);  // "ОК"
  EXPECT_EQ(program.gallery(), nullptr);
  EXPECT_EQ(game.Picture, pictures::Galaxy);
  EXPECT_TRUE(game.Timer1.Enabled);
  EXPECT_FALSE(game.Timer2.Enabled);
}

TEST_F(WindowsDesktopTest, TheGalleryCloseBoxTouchesNoTimer) {
  Form2& game = paused();
  act([&] { game.Picturies.Click(); });
  act([&] { game.game_Click(); });
  widget(*program.gallery())->close();
  EXPECT_EQ(program.gallery(), nullptr);
  EXPECT_FALSE(game.Timer1.Enabled);
  EXPECT_FALSE(game.Timer2.Enabled);
}

// Over the about box: the picture takes the click and does nothing; the words, with their
// crosshair, and the OK button close the box and restart the tick alone.
TEST_F(WindowsDesktopTest, AClickOnTheAboutBox) {
  struct Case {
    const char* where;
    float x, y;
    bool closes;
    Qt::CursorShape pointer;
  };
  const Case cases[] = {
      {"the picture outside the words", 100, 2700, false, Qt::ArrowCursor},
      {"the words", 2200, 1300, true, Qt::CrossCursor},
      {"OK", 2200, 3000, true, Qt::ArrowCursor},
  };
  Form2& game = paused();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    act([&] { game.Timer1.Enabled = false; });
    act([&] { game.About.Click(); });
    Form3& box = *program.aboutBox();
    move(box, c.x, c.y);
    EXPECT_EQ(canvas(box)->cursor().shape(), c.pointer);
    click(box, c.x, c.y);
    EXPECT_EQ(program.aboutBox() == nullptr, c.closes);
    EXPECT_EQ(game.Timer1.Enabled, c.closes);
    EXPECT_FALSE(game.Timer2.Enabled);
  }
}

// Each small window opens with the keyboard on its OK button, the one control that takes the
// focus: Space presses and releases it as a click would; Return, Escape and Tab change nothing.
TEST_F(WindowsDesktopTest, TheOkButtonHoldsTheKeyboard) {
  struct Case {
    const char* window;
    forms::MenuItem Form2::*item;
    std::function<forms::Form*(Program&)> find;
  };
  const Case cases[] = {
      {"gallery", &Form2::Picturies, [](Program& p) -> forms::Form* { return p.gallery(); }},
      {"about box", &Form2::About, [](Program& p) -> forms::Form* { return p.aboutBox(); }},
  };
  Form2& game = showGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    act([&] { game.game_Click(); });
    act([&] { (game.*c.item).Click(); });
    act([&] { game.Timer1.Enabled = false; });  // the gallery resumed play; its OK restarts it
    forms::Form& box = *c.find(program);
    forms::Control& ok = *box.controls.back();
    ASSERT_EQ(ok.Caption, "ОК");
    QApplication::setActiveWindow(widget(box));
    FormCanvas* inside = canvas(box);
    ASSERT_TRUE(inside->hasFocus());
    EXPECT_EQ(inside->focusedControl(), &ok);
    const QRect button(at(ok.Left, ok.Top), at(ok.Left + ok.Width, box.ScaleHeight));
    const QImage focused = inside->grab(button).toImage();

    for (Qt::Key nothing : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,
                            Qt::Key_Backtab}) {
      QTest::keyClick(inside, nothing);
      ASSERT_EQ(c.find(program), &box) << nothing;
      EXPECT_EQ(inside->focusedControl(), &ok);
    }
    EXPECT_FALSE(game.Timer1.Enabled);

    QTest::keyPress(inside, Qt::Key_Space);
    EXPECT_NE(inside->grab(button).toImage(), focused) << "the pressed face";
    EXPECT_EQ(c.find(program), &box) << "the click comes with the release";
    QTest::keyRelease(inside, Qt::Key_Space);
    EXPECT_EQ(c.find(program), nullptr);
    EXPECT_TRUE(game.Timer1.Enabled);
  }
}

// A window centred on the screen has its outside, frame and caption bar included, in the middle
// of the screen's free area.
TEST_F(WindowsDesktopTest, TheGameWindowAndTheAboutBoxAreCentredWithTheirFrames) {
  Form2& game = paused();
  act([&] { game.About.Click(); });
  const forms::Form* const windows[] = {&game, program.aboutBox()};
  for (const forms::Form* window : windows) {
    SCOPED_TRACE(window->Name);
    const FormWidget* shown = widget(*window);
    ASSERT_NE(shown->frameGeometry(), shown->geometry()) << "the desktop draws a frame";
    const QPointF middle = QRectF(shown->screen()->availableGeometry()).center();
    const QPointF outside = QRectF(shown->frameGeometry()).center();
    EXPECT_LE((outside - middle).manhattanLength(), 1.0) << outside.x() << ", " << outside.y();
  }
}

// The focus mark is drawn only on the window that holds the keyboard.
TEST_F(WindowsDesktopTest, TheFocusedOkButtonShowsTheFocusMark) {
  Form2& game = paused();
  act([&] { game.About.Click(); });
  Form3& box = *program.aboutBox();
  QApplication::setActiveWindow(widget(box));
  const QRect button(at(0, 2880), at(4455, 3210));
  const QImage focused = canvas(box)->grab(button).toImage();
  QApplication::setActiveWindow(widget(game));
  ASSERT_FALSE(canvas(box)->hasFocus());
  EXPECT_NE(canvas(box)->grab(button).toImage(), focused);
}

TEST_F(WindowsDesktopTest, AClickOnTheCreditsStopsThemWithoutResumingPlay) {
  Form2& game = paused();
  act([&] { game.Timer4.Enabled = true; });
  elapse(4000);
  ASSERT_TRUE(game.tit.Visible);
  const float heater = game.Command1.Left;
  move(game, 4200, 3300);  // over the credits
  EXPECT_EQ(game.Command1.Left, heater);
  click(game, 4200, 3300);
  EXPECT_FALSE(game.tit.Visible);
  EXPECT_FALSE(game.Timer4.Enabled);
  EXPECT_EQ(game.creditStep, 1);
  EXPECT_FALSE(game.Timer1.Enabled);
  EXPECT_FALSE(game.Timer2.Enabled);
  // Hidden, the label no longer takes the click: the game window resumes play.
  click(game, 4200, 3300);
  EXPECT_TRUE(game.Timer1.Enabled);
}

}  // namespace
