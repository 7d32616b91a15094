#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

namespace forms {
class Form;
struct Control;
}  // namespace forms
class Desktop;
class QAction;

// The inside of a window: draws the window's background and controls and routes the mouse to
// the topmost shown, enabled control under the pointer, or else to the window itself. The
// control under the first press keeps the mouse until every button is up, as on the desktop the
// game was made for. A control that the design marks as taking the focus holds the keyboard.
class FormCanvas : public QWidget {
  Q_OBJECT

 public:
  FormCanvas(forms::Form& form, Desktop& desktop, QWidget* parent);
  void detach();

  // The control that holds the keyboard focus, or null.
  forms::Control* focusedControl() const { return focused_; }

  static constexpr double TwipsPerPixel = 15.0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;

 private:
  void drawControl(class QPainter& painter, const forms::Control& control);
  forms::Control* targetAt(QPointF position) const;
  bool takesInput() const;
  bool showsPressed(const forms::Control& control) const;

  forms::Form* form_;
  Desktop& desktop_;
  // The buttons held since the first press; while any is held, captured_ takes the mouse (null:
  // the window itself).
  Qt::MouseButtons held_;
  forms::Control* captured_ = nullptr;
  QPointF pointer_;  // where the mouse was last seen over the canvas
  forms::Control* focused_ = nullptr;
  bool spaceDown_ = false;  // Space is held on the focused control
};

// One top-level window of the game: its caption, icon, fixed size, menu bar and canvas.
class FormWidget : public QMainWindow {
  Q_OBJECT

 public:
  FormWidget(forms::Form& form, Desktop& desktop);

  // Brings the widget in line with its window: caption, visibility, enabling, menu states.
  void sync();
  // The window is about to be destroyed: the widget no longer touches it.
  void detach();

  FormCanvas* canvas() const { return canvas_; }
  QAction* action(const std::string& itemName) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void place();
  void centre(QMargins frame);

  forms::Form* form_;
  Desktop& desktop_;
  FormCanvas* canvas_;
  std::vector<QAction*> actions_;
  bool placed_ = false;
  // Centred before the window manager drew the frame: the frame it was centred with.
  std::optional<QMargins> centredWith_;
};
