#include "desktop/desktop.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include "desktop/form_widget.h"
#include "forms/form.h"
#include "play/form2.h"
#include "windows/program.h"

namespace {
QElapsedTimer& elapsed() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer;
}
}  // namespace

std::function<forms::Scheduler::Ms()> Desktop::clock() {
  elapsed();
  return [] { return static_cast<forms::Scheduler::Ms>(elapsed().elapsed()); };
}

Desktop::Desktop(Program& program) : program_(program) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Desktop::timeout);
  program_.redraw = [this] { sync(); };
}

Desktop::~Desktop() {
  program_.redraw = nullptr;
  for (auto& [form, widget] : widgets_) delete widget.data();
}

void Desktop::dispatch(const std::function<void()>& handler) {
  program_.ports.scheduler.run(handler);
  arm();
}

void Desktop::sync() {
  const auto windows = program_.windows();
  // Widgets of windows that were closed go first; their windows are about to be destroyed.
  bool closed = false;
  for (auto it = widgets_.begin(); it != widgets_.end();) {
    if (std::find(windows.begin(), windows.end(), it->first) == windows.end()) {
      if (it->second) {
        it->second->detach();
        it->second->hide();
        it->second->deleteLater();
      }
      it = widgets_.erase(it);
      closed = true;
    } else {
      ++it;
    }
  }
  for (forms::Form* form : windows) {
    auto it = widgets_.find(form);
    if (it == widgets_.end()) {
      if (!form->Visible) continue;
      it = widgets_.emplace(form, new FormWidget(*form, *this)).first;
    }
    if (it->second) it->second->sync();
  }
  // The window manager's frame, learnt from the first window shown with one, places the
  // centred windows that come after it.
  for (auto it = widgets_.begin(); frame_.isNull() && it != widgets_.end(); ++it)
    if (it->second && it->second->isVisible() && it->second->windowHandle())
      frame_ = it->second->windowHandle()->frameMargins();
  // A window closed: the keyboard goes back to the play field, so its shortcuts work at once.
  if (FormWidget* field = playField(); closed && field) field->activateWindow();
  arm();
}

FormWidget* Desktop::widgetFor(const forms::Form& form) const {
  auto it = widgets_.find(&form);
  return it == widgets_.end() ? nullptr : it->second.data();
}

const QPixmap& Desktop::picture(const std::string& name) {
  const QString key = QString::fromStdString(name);
  auto it = pictures_.find(key);
  if (it == pictures_.end()) it = pictures_.insert(key, QPixmap(":/pictures/" + key));
  return *it;
}

FormWidget* Desktop::playField() const {
  const Form2* game = program_.game();
  FormWidget* widget = game ? widgetFor(*game) : nullptr;
  return widget && widget->isVisible() ? widget : nullptr;
}

QWidget* Desktop::messageParent() const {
  // The game's messages belong to the play field once it is shown, whichever window is active.
  if (FormWidget* field = playField()) return field;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (const auto& [form, widget] : widgets_)
    if (widget && widget->isVisible()) return widget.data();
  return nullptr;
}

void Desktop::arm() {
  auto& scheduler = program_.ports.scheduler;
  // While a handler runs (a message box is open) nothing can fire; the end of the handler arms
  // the timer again.
  if (scheduler.busy() && !scheduler.stopped()) {
    timer_.stop();
    return;
  }
  const auto next = scheduler.nextDue();
  if (!next || scheduler.stopped()) {
    timer_.stop();
    return;
  }
  const auto wait = std::max<forms::Scheduler::Ms>(0, *next - scheduler.now());
  timer_.start(static_cast<int>(std::min<forms::Scheduler::Ms>(wait, 1 << 30)));
}

void Desktop::timeout() {
  program_.ports.scheduler.fireDue();
  arm();
}

void QtMessageBox::show(const std::string& text, const std::string& title) {
  // What the handler did up to the message shows behind it: a window it opened, one it disabled.
  if (desktop) desktop->sync();
  QWidget* parent = desktop ? desktop->messageParent() : nullptr;
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok, parent);
  box.exec();
}

void QtEnding::end() { QCoreApplication::exit(0); }
