/*
 * Tests the start window under the real desktop: the pressed and released faces of its picture
 * buttons, how a chord of mouse buttons goes to the button that took the first press, that the
 * window takes no input while the welcome message is open, the exit label's highlight, and the two
 * ways to end the program. The fixture starts the program when it is built. start() looks the
 * window up from the program on every call, because the window is gone once a mission begins. A
 * face is checked by cropping the window's grab to the control and comparing it, pixel by pixel,
 * with the picture.
 */
#include "windows/start_window.h"

#include <QImage>

#include "desktop/support.h"
#include "play/pictures.h"

namespace {

class StartWindowDesktopTest : public DesktopTest {
 protected:
  // Started through act, so the desktop draws the window before any test looks at it.
  StartWindowDesktopTest() { act([&] { program.start(); }); }

  Form4& start() { return *program.startWindow(); }
  FormCanvas* startCanvas() { return canvas(start()); }

  // Points of the start window, in twips.
  static constexpr float BareX = 6000, BareY = 3000;  // the window's own background
  static QPoint middleOf(const forms::Control& c) {
    // The control's centre is worked out in twips and turned into pixels by at.
    return at(c.Left + c.Width / 2, c.Top + c.Height / 2);
  }

  // What the window shows at a control's place, to hold against a picture at its own size.
  QImage shownAt(const forms::Control& c) {
    // Both the grab and the picture are turned into RGB32, so a comparison depends only on the
    // pixels and not on how each image is stored.
    const QImage all = startCanvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return all.copy(
        QRect(at(c.Left, c.Top), at(c.Left + c.Width, c.Top + c.Height) - QPoint(1, 1)));
  }
  QImage picture(const char* name) {
    return desktop.picture(name).toImage().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(StartWindowDesktopTest, PressingAButtonShowsItsPressedFaceAndReleasingRestoresIt) {
  struct Case {
    forms::Control Form4::*button;
    const char* pressed;
    const char* released;
  };
  // Command3 is missing here because it is the exit label, which is checked by its colour further
  // down.
  const Case cases[] = {
      {&Form4::Command1, pictures::MissionsDown, pictures::MissionsUp},
      {&Form4::Command2, pictures::SandboxDown, pictures::SandboxUp},
      {&Form4::Command4, pictures::WindDown, pictures::WindUp},
  };
  for (const Case& c : cases) {
    // Both mouse buttons press the face; the release, away from the button, must restore it either
    // way.
    for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton}) {
      SCOPED_TRACE(testing::Message() << c.released << " " << mouse);
      const forms::Control& button = start().*c.button;
      EXPECT_EQ(shownAt(button), picture(c.released));
      QTest::mousePress(startCanvas(), mouse, Qt::NoModifier, middleOf(button));
      EXPECT_EQ(shownAt(button), picture(c.pressed));
      // Released away from the button: the face comes back and no mission starts.
      QTest::mouseRelease(startCanvas(), mouse, Qt::NoModifier, at(BareX, BareY));
      EXPECT_EQ(shownAt(button), picture(c.released));
      EXPECT_EQ(program.game(), nullptr);
    }
  }
}

// A second button pressed while the first is held goes to the button that took the first press,
// each release comes back to it, and only the last release over it clicks it.
TEST_F(StartWindowDesktopTest, AChordOnAButtonEndsWithItsReleasedFace) {
  const QPoint missions = middleOf(start().Command1), bare = at(BareX, BareY);
  QTest::mousePress(startCanvas(), Qt::LeftButton, Qt::NoModifier, missions);
  // The right button is pressed over bare window, yet it goes to Missions, which holds the first
  // press.
  QTest::mousePress(startCanvas(), Qt::RightButton, Qt::NoModifier, bare);
  QTest::mouseRelease(startCanvas(), Qt::RightButton, Qt::NoModifier, bare);
  // The last release comes away from the button, so the face comes back and no mission starts.
  QTest::mouseRelease(startCanvas(), Qt::LeftButton, Qt::NoModifier, bare);
  EXPECT_EQ(shownAt(start().Command1), picture(pictures::MissionsUp));
  EXPECT_EQ(program.game(), nullptr);

  // The second round keeps both buttons on Missions, so only the final left release starts the
  // mission.
  QTest::mousePress(startCanvas(), Qt::LeftButton, Qt::NoModifier, missions);
  QTest::mousePress(startCanvas(), Qt::RightButton, Qt::NoModifier, missions);
  QTest::mouseRelease(startCanvas(), Qt::RightButton, Qt::NoModifier, missions);
  EXPECT_EQ(program.game(), nullptr) << "a button is still held";
  QTest::mouseRelease(startCanvas(), Qt::LeftButton, Qt::NoModifier, missions);
  ASSERT_NE(program.game(), nullptr);
  // The one message is the welcome that comes with the new game.
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(StartWindowDesktopTest, WhileTheWelcomeIsOpenTheStartWindowTakesNoInput) {
  bool checked = false;
  // Runs while the welcome is open, so every press, move and click inside it meets a start window
  // that should ignore them.
  messages.whileOpen = [&](const std::string&) {
    EXPECT_EQ(start().Command1.Picture, pictures::MissionsUp);  // released before the click
    const std::string face = start().Command2.Picture;
    const forms::Color exitColour = start().Command3.ForeColor;
    QTest::mousePress(startCanvas(), Qt::LeftButton, Qt::NoModifier, middleOf(start().Command2));
    EXPECT_EQ(start().Command2.Picture, face);
    QTest::mouseRelease(startCanvas(), Qt::LeftButton, Qt::NoModifier, middleOf(start().Command2));
    // The pointer over the exit label leaves its colour as it was, unlike the highlight tested
    // below.
    move(start(), start().Command3.Left + 100, start().Command3.Top + 100);
    EXPECT_EQ(start().Command3.ForeColor, exitColour);
    // Clicks on the exit label and on the wind button must neither end the program nor show a
    // second message, as the checks after the click confirm.
    QTest::mouseClick(startCanvas(), Qt::LeftButton, Qt::NoModifier, middleOf(start().Command3));
    QTest::mouseClick(startCanvas(), Qt::LeftButton, Qt::NoModifier, middleOf(start().Command4));
    checked = true;
  };
  // The Missions click opens the welcome, and whileOpen runs while it stands.
  QTest::mouseClick(startCanvas(), Qt::LeftButton, Qt::NoModifier, middleOf(start().Command1));

  EXPECT_TRUE(checked);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(ending.ends, 0);
  ASSERT_NE(program.game(), nullptr);
  EXPECT_EQ(program.game()->Label3.Caption, "Первая миссия");
  // The first mission begins with Timer5 off.
  EXPECT_FALSE(program.game()->Timer5.Enabled);
  EXPECT_EQ(program.startWindow(), nullptr);
}

TEST_F(StartWindowDesktopTest, TheExitLabelLightsUpUntilTheMouseMovesOverTheBareWindow) {
  // The exit label turns yellow under the pointer and turns black only when the pointer moves over
  // the bare window.
  const forms::Color yellow{255, 255, 0}, black{0, 0, 0};
  EXPECT_EQ(start().Command3.ForeColor, forms::ControlText);
  move(start(), start().Command3.Left + 100, start().Command3.Top + 100);
  EXPECT_EQ(start().Command3.ForeColor, yellow);
  // Over the story or a cloud the window's own move does not fire.
  move(start(), 3000, 1000);
  // The point is taken from the cloud's own place, 100 twips inside it, so the move lands on the
  // cloud.
  move(start(), start().Image3[0].Left + 100, start().Image3[0].Top + 100);
  EXPECT_EQ(start().Command3.ForeColor, yellow);
  move(start(), BareX, BareY);
  EXPECT_EQ(start().Command3.ForeColor, black);
}

// The parameter chooses the way out: true clicks the exit label, false closes the window through
// the desktop.
class EndTest : public StartWindowDesktopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndTest, TheExitLabelOrTheDesktopsCloseCommandEndsTheProgram) {
  if (GetParam())
    click(start(), start().Command3.Left + 100, start().Command3.Top + 100);
  else
    widget(start())->close();
  EXPECT_EQ(ending.ends, 1);
  EXPECT_TRUE(program.ended());
  // The program ends without showing a single message.
  EXPECT_TRUE(messages.shown.empty());
}

// The instance names read ExitLabel and CloseCommand rather than the bare parameter values.
INSTANTIATE_TEST_SUITE_P(, EndTest, ::testing::Values(true, false), [](const auto& info) {
  return std::string(info.param ? "ExitLabel" : "CloseCommand");
});

}  // namespace
