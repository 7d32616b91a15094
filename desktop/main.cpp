#include <QApplication>
#include <QDir>

#include "desktop/desktop.h"
#include "forms/random.h"
#include "forms/system_clock.h"
#include "play/form2.h"
#include "windows/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  forms::Scheduler scheduler(Desktop::clock());
  QtMessageBox messages;
  forms::SystemClock clock;
  forms::Generator random;
  QtEnding ending;
  Program program({scheduler, messages, clock, random, ending, QDir::currentPath().toStdString()});
  Desktop desktop(program);
  messages.desktop = &desktop;

  desktop.dispatch([&] {
    program.form2().Visible = true;
  });
  return QApplication::exec();
}
