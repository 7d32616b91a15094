#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <map>

#include "forms/ports.h"
#include "forms/scheduler.h"

namespace forms {
class Form;
}
class Program;
class FormWidget;

// The Qt 6 desktop of the game: a widget for each window of the Program, drawn again after every
// handler, and one precise Qt timer armed for the moment the next game timer comes due.
class Desktop : public QObject {
  Q_OBJECT

 public:
  explicit Desktop(Program& program);
  ~Desktop() override;

  // The scheduler's clock: milliseconds since the desktop started.
  static std::function<forms::Scheduler::Ms()> clock();

  // Brings every widget in line with its window, then arms the timer.
  void sync();
  // Runs a handler of the game through the scheduler (one at a time).
  void dispatch(const std::function<void()>& handler);

  FormWidget* widgetFor(const forms::Form& form) const;
  const QPixmap& picture(const std::string& name);
  // The game window's widget while it is shown, else null.
  FormWidget* playField() const;
  // The window over which a message box opens.
  QWidget* messageParent() const;

  Program& program() { return program_; }

  // The frame that the window manager draws around the game's windows, as first seen on one of
  // them; none until a window has been shown with one.
  QMargins frame() const { return frame_; }

 private:
  void arm();
  void timeout();

  Program& program_;
  QTimer timer_;
  std::map<const forms::Form*, QPointer<FormWidget>> widgets_;
  QHash<QString, QPixmap> pictures_;
  QMargins frame_;
};

// The message box of the game: QMessageBox with an OK button, over the active window.
class QtMessageBox : public forms::MessageBox {
 public:
  void show(const std::string& text, const std::string& title) override;
  Desktop* desktop = nullptr;
};

// Ends the program: leaves the Qt event loop.
class QtEnding : public forms::Ending {
 public:
  void end() override;
};
