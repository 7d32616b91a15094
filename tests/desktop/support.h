#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "desktop/desktop.h"
#include "desktop/form_widget.h"
#include "game/support.h"

// The program with its real Qt desktop under the offscreen platform, in real time but driven by
// hand: tests send mouse and key events and run due timers themselves.
class DesktopTest : public ::testing::Test, protected TestWorld {
 protected:
  DesktopTest() : TestWorld([this] { return now; }) {}

  forms::Scheduler::Ms now = 0;
  Desktop desktop{program};

  // Runs game code as a handler, so that the desktop draws afterwards.
  void act(const std::function<void()>& handler) { desktop.dispatch(handler); }

  // The game window, created and shown.
  Form2& showGame() {
    act([&] { program.form2().Visible = true; });
    return program.form2();
  }

  FormWidget* widget(const forms::Form& form) { return desktop.widgetFor(form); }
  FormCanvas* canvas(const forms::Form& form) { return widget(form)->canvas(); }

  // A point of a window's inside given in twips.
  static QPoint at(float x, float y) {
    return QPoint(static_cast<int>(x / FormCanvas::TwipsPerPixel),
                  static_cast<int>(y / FormCanvas::TwipsPerPixel));
  }
  void click(const forms::Form& form, float x, float y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(canvas(form), button, Qt::NoModifier, at(x, y));
  }
  // A mouse move straight to a window: the offscreen screen gives a moved pointer to whichever
  // window it lists first, whatever lies on top.
  void move(const forms::Form& form, float x, float y) {
    const QPointF local = at(x, y);
    QMouseEvent event(QEvent::MouseMove, local, canvas(form)->mapToGlobal(local), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas(form), &event);
  }
  // Shortcuts fire only in the active window; the offscreen platform activates none by itself.
  void key(const forms::Form& form, Qt::Key key) {
    QApplication::setActiveWindow(widget(form));
    QTest::keyClick(widget(form), key);
  }

  // Moves time on and fires what came due, as the desktop's timer would.
  void elapse(forms::Scheduler::Ms ms) {
    const auto end = now + ms;
    while (true) {
      const auto next = scheduler.nextDue();
      if (!next || *next > end) break;
      now = std::max(now, *next);
      scheduler.fireDue();
    }
    now = end;
  }
};
