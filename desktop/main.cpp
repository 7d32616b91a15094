/*
 * Builds the scheduler on the desktop's clock and the other ports, hands them to the Program,
 * starts the game through the desktop's dispatch and runs the Qt event loop.
 */
#include <QApplication>
#include <QDir>
#include <QIcon>

#include "desktop/desktop.h"
#include "forms/random.h"
#include "forms/system_clock.h"
#include "play/pictures.h"
#include "windows/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Hidden windows must not end the program; only QtEnding leaves the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  // The white cloud of the start window is the program's own icon.
  QApplication::setWindowIcon(QIcon(QString(":/pictures/") + pictures::Cloud));

  forms::Scheduler scheduler(Desktop::clock());
  QtMessageBox messages;
  forms::SystemClock clock;
  forms::Generator random;
  QtEnding ending;
  Program program({scheduler, messages, clock, random, ending, QDir::currentPath().toStdString()});
  Desktop desktop(program);
  messages.desktop = &desktop;

  desktop.dispatch([&] { program.start(); });
  return QApplication::exec();
}
