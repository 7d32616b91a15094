#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>

#include <string>

#include "desktop/support.h"

namespace {

const char* const PauseText = "Щёлкни ОК, а затем щёлкни в любом месте, чтобы запустить игру";

// A shortcut key reaches only the active window; the offscreen platform activates none by itself.
class CommandsDesktopTest : public DesktopTest {};

TEST_F(CommandsDesktopTest, F3ShowsThePauseMessageWithPlayPausedUntilAClickOnTheWindow) {
  Form2& g = showGame();
  bool tickWhileOpen = true, eventsWhileOpen = true;
  messages.whileOpen = [&](const std::string&) {
    tickWhileOpen = g.Timer1.Enabled;
    eventsWhileOpen = g.Timer2.Enabled;
  };

  key(g, Qt::Key_F3);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, PauseText);
  EXPECT_EQ(messages.shown[0].title, "Vaskolim");
  EXPECT_FALSE(tickWhileOpen);
  EXPECT_FALSE(eventsWhileOpen);

  // After OK play stays paused: the band does not jump.
  elapse(7000);
  EXPECT_FALSE(g.Timer1.Enabled);
  EXPECT_FALSE(g.Timer2.Enabled);
  EXPECT_EQ(g.Image3.Top, 7560);

  // A click on the bare field starts it again.
  click(g, 200, 1000);
  EXPECT_TRUE(g.Timer1.Enabled);
  EXPECT_TRUE(g.Timer2.Enabled);
}

TEST_F(CommandsDesktopTest, ClosingTheGameWindowEndsTheProgramLikeTheExit) {
  Form2& g = showGame();
  QCloseEvent close;
  QApplication::sendEvent(widget(g), &close);
  EXPECT_EQ(ending.ends, 1);
  EXPECT_TRUE(scheduler.stopped());
}

// The real message box, answered by the player a moment after it opens.
TEST_F(CommandsDesktopTest, ThePauseMessageShowsInARealBoxOverThePausedGame) {
  Form2& g = showGame();
  QtMessageBox realBox;
  realBox.desktop = &desktop;
  messages.whileOpen = [&](const std::string&) {
    realBox.show(messages.shown.back().text, messages.shown.back().title);
  };

  // The player's answer, looked for until the box shows; it goes with this test's scope.
  QString text, title;
  QWidget* over = nullptr;
  bool tickWhileOpen = true, eventsWhileOpen = true;
  QTimer player;
  player.setInterval(0);
  QObject::connect(&player, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    player.stop();
    text = box->text();
    title = box->windowTitle();
    over = box->parentWidget();
    tickWhileOpen = g.Timer1.Enabled;
    eventsWhileOpen = g.Timer2.Enabled;
    box->button(QMessageBox::Ok)->click();
  });
  player.start();
  key(g, Qt::Key_F3);

  EXPECT_EQ(text.toStdString(), PauseText);
  EXPECT_EQ(title.toStdString(), "Vaskolim");
  EXPECT_EQ(over, widget(g)) << "the message opens over the play field";
  EXPECT_FALSE(tickWhileOpen);
  EXPECT_FALSE(eventsWhileOpen);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(g.Timer1.Enabled);
}

}  // namespace
