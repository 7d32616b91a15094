#pragma once

#include <QMainWindow>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace forms {
class Form;
struct Control;
}  // namespace forms
class Desktop;
class QAction;

// The inside of a window: draws the window's background and controls and routes the mouse to
// the topmost shown, enabled control under the pointer, or else to the window itself.
class FormCanvas : public QWidget {
  Q_OBJECT

 public:
  FormCanvas(forms::Form& form, Desktop& desktop, QWidget* parent);
  void detach() { form_ = nullptr; }

  static constexpr double TwipsPerPixel = 15.0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void drawControl(class QPainter& painter, const forms::Control& control);
  forms::Control* targetAt(QPointF position) const;

  forms::Form* form_;
  Desktop& desktop_;
  bool pressed_ = false;
  forms::Control* pressedControl_ = nullptr;  // null with pressed_: the window itself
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

 private:
  void place();

  forms::Form* form_;
  Desktop& desktop_;
  FormCanvas* canvas_;
  std::vector<QAction*> actions_;
  bool placed_ = false;
};
