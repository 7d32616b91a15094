#include "desktop/form_widget.h"

#include <QAction>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "desktop/desktop.h"
#include "forms/form.h"
#include "windows/program.h"

namespace {

constexpr double Px = FormCanvas::TwipsPerPixel;

QColor qcolor(forms::Color c) { return QColor(c.r, c.g, c.b); }

QRectF pixels(const forms::Control& c) {
  return QRectF(c.Left / Px, c.Top / Px, c.Width / Px, c.Height / Px);
}

QFont qfont(const forms::Font& font) {
  // The game names the fonts of another desktop ("Arial", "MS Sans Serif", "System"); Liberation
  // Sans has Arial's widths and the Cyrillic letters, so texts fit their labels as designed.
  QFont f;
  f.setFamilies({"Liberation Sans", QString::fromStdString(font.name), "DejaVu Sans"});
  // Points of a 96 dpi desktop: 15 twips a pixel.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0))));
  f.setBold(font.bold);
  return f;
}

int qtAlignment(forms::Alignment alignment) {
  switch (alignment) {
    case forms::Alignment::Left: return Qt::AlignLeft;
    case forms::Alignment::Right: return Qt::AlignRight;
    case forms::Alignment::Center: break;
  }
  return Qt::AlignHCenter;
}

// A label's text, broken between words within the label. Its lines follow one another at the
// spacing of the fonts the windows are designed with (1.15 of the size, as Arial), not at the
// often taller spacing of the font the desktop substitutes, so that long texts fit their labels.
void drawWrapped(QPainter& painter, const QRectF& box, const forms::Control& c) {
  const QFont font = qfont(c.font);
  // A line end in a caption starts a new line, as on the game's own desktop.
  QString text = QString::fromStdString(c.Caption);
  text.replace('\n', QChar::LineSeparator);
  QTextLayout layout(text, font, painter.device());
  QTextOption option(static_cast<Qt::Alignment>(qtAlignment(c.alignment)));
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  const qreal step =
      std::min(QFontMetricsF(font, painter.device()).lineSpacing(), font.pixelSize() * 1.15);
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(box.width());
    line.setPosition(QPointF(0, y));
    y += step;
  }
  layout.endLayout();
  layout.draw(&painter, box.topLeft());
}

// A control that can hold the keyboard now: marked for it, shown and enabled.
bool takesFocus(const forms::Control& c) { return c.TabStop && c.Visible && c.Enabled; }

int button(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int shift(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

FormCanvas::FormCanvas(forms::Form& form, Desktop& desktop, QWidget* parent)
    : QWidget(parent), form_(&form), desktop_(desktop) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(static_cast<int>(std::lround(form.ScaleWidth / Px)),
               static_cast<int>(std::lround(form.ScaleHeight / Px)));
  // The first control that takes the focus has it when the window opens.
  for (forms::Control* control : form.controls)
    if (takesFocus(*control)) {
      focused_ = control;
      setFocusPolicy(Qt::StrongFocus);
      break;
    }
}

void FormCanvas::detach() {
  form_ = nullptr;
  captured_ = nullptr;
  focused_ = nullptr;
}

bool FormCanvas::takesInput() const {
  return form_ && form_->Enabled && !desktop_.program().ports.scheduler.busy();
}

void FormCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!form_) return;
  painter.fillRect(rect(), qcolor(form_->BackColor));
  if (!form_->Picture.empty()) painter.drawPixmap(0, 0, desktop_.picture(form_->Picture));
  for (const forms::Control* control : form_->controls)
    if (control->Visible) drawControl(painter, *control);
}

void FormCanvas::drawControl(QPainter& painter, const forms::Control& c) {
  const QRectF box = pixels(c);
  switch (c.kind) {
    case forms::ControlKind::Picture: {
      if (c.Picture.empty()) return;
      const QPixmap& pixmap = desktop_.picture(c.Picture);
      if (c.Stretch) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(box, pixmap, pixmap.rect());
        painter.restore();
      } else {
        painter.drawPixmap(box.topLeft(), pixmap);
      }
      return;
    }
    case forms::ControlKind::Label: {
      // A label keeps to its rectangle: lines it cannot hold, or a word wider than it, are cut
      // off at its edges rather than drawn over its neighbours.
      painter.save();
      painter.setClipRect(box, Qt::IntersectClip);
      if (c.BackColor) painter.fillRect(box, qcolor(*c.BackColor));
      painter.setPen(qcolor(c.ForeColor));
      drawWrapped(painter, box, c);
      painter.restore();
      return;
    }
    case forms::ControlKind::Button: {
      QStyleOptionButton option;
      option.initFrom(this);
      option.rect = box.toRect();
      option.text = QString::fromStdString(c.Caption);
      option.state = QStyle::State_Enabled |
                     (showsPressed(c) ? QStyle::State_Sunken : QStyle::State_Raised);
      // The focus mark shows from the start, not only once the keyboard has been used.
      if (focused_ == &c && hasFocus())
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
      painter.setFont(qfont(c.font));
      option.fontMetrics = painter.fontMetrics();
      style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
      return;
    }
  }
}

forms::Control* FormCanvas::targetAt(QPointF position) const {
  return form_->controlAt(static_cast<float>(position.x() * Px),
                          static_cast<float>(position.y() * Px));
}

// A push button looks pressed while Space holds it, or while the left button that pressed it is
// held over it.
bool FormCanvas::showsPressed(const forms::Control& c) const {
  if (spaceDown_ && focused_ == &c) return true;
  return (held_ & Qt::LeftButton) && captured_ == &c &&
         c.contains(static_cast<float>(pointer_.x() * Px), static_cast<float>(pointer_.y() * Px));
}

void FormCanvas::mousePressEvent(QMouseEvent* event) {
  // A release that never reached us (a message box took the mouse) no longer counts as held.
  held_ &= event->buttons();
  if (!takesInput() || (held_ & event->button())) return;
  const QPointF at = event->position();
  pointer_ = at;
  // The first button down chooses who keeps the mouse; later ones go to the same place.
  if (!held_) captured_ = targetAt(at);
  held_ |= event->button();
  if (captured_ && captured_->TabStop) focused_ = captured_;
  const float x = static_cast<float>(at.x() * Px), y = static_cast<float>(at.y() * Px);
  const int b = button(event->button()), s = shift(event->modifiers());
  forms::Form* form = form_;
  forms::Control* control = captured_;
  desktop_.dispatch([=] {
    if (control) {
      if (control->MouseDown) control->MouseDown(b, s, x - control->Left, y - control->Top);
    } else if (form->MouseDown) {
      form->MouseDown(b, s, x, y);
    }
  });
  update();
}

void FormCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (!form_ || !(held_ & event->button())) return;
  held_ &= ~event->button();
  forms::Control* control = captured_;
  const bool last = !held_;
  if (last) captured_ = nullptr;
  const QPointF at = event->position();
  pointer_ = at;
  update();
  if (!form_->Enabled) return;
  const float x = static_cast<float>(at.x() * Px), y = static_cast<float>(at.y() * Px);
  const int b = button(event->button()), s = shift(event->modifiers());
  // A click is the last button released over the control, or the window's own surface, that
  // took the first press.
  const bool click = last && rect().contains(at.toPoint()) && targetAt(at) == control;
  forms::Form* form = form_;
  desktop_.dispatch([=] {
    if (control) {
      if (control->MouseUp) control->MouseUp(b, s, x - control->Left, y - control->Top);
      if (click && control->Click) control->Click();
    } else {
      if (form->MouseUp) form->MouseUp(b, s, x, y);
      if (click && form->Click) form->Click();
    }
  });
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!form_ || !form_->Enabled) return;
  const QPointF at = event->position();
  pointer_ = at;
  if (held_ & Qt::LeftButton) update();  // a pressed button rises as the pointer leaves it
  forms::Control* control = held_ ? captured_ : targetAt(at);
  setCursor(control && control->MousePointer == forms::Pointer::Crosshair ? Qt::CrossCursor
                                                                           : Qt::ArrowCursor);
  const float x = static_cast<float>(at.x() * Px), y = static_cast<float>(at.y() * Px);
  const int b = button(event->buttons() & Qt::LeftButton    ? Qt::LeftButton
                       : event->buttons() & Qt::RightButton ? Qt::RightButton
                                                            : Qt::NoButton);
  const int s = shift(event->modifiers());
  forms::Form* form = form_;
  desktop_.dispatch([=] {
    if (control) {
      if (control->MouseMove) control->MouseMove(b, s, x - control->Left, y - control->Top);
    } else if (form->MouseMove) {
      form->MouseMove(b, s, x, y);
    }
  });
}

// Space presses the focused push button and its release clicks it, as a mouse click would.
// Return and Escape do nothing: no button of the game is a default or a cancel button.
void FormCanvas::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || !focused_) return QWidget::keyPressEvent(event);
  if (!event->isAutoRepeat() && takesInput() && takesFocus(*focused_)) {
    spaceDown_ = true;
    update();
  }
}

void FormCanvas::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || !focused_) return QWidget::keyReleaseEvent(event);
  if (event->isAutoRepeat() || !spaceDown_) return;
  spaceDown_ = false;
  update();
  forms::Control* control = focused_;
  if (form_ && form_->Enabled && takesFocus(*control) && control->Click)
    desktop_.dispatch(control->Click);
}

void FormCanvas::focusOutEvent(QFocusEvent* event) {
  // The keyboard went elsewhere with Space held: the press is dropped without a click.
  spaceDown_ = false;
  update();
  QWidget::focusOutEvent(event);
}

// Tab and Backtab move the focus among the controls that take it, and never out of the window.
bool FormCanvas::focusNextPrevChild(bool next) {
  if (!form_ || !focused_) return QWidget::focusNextPrevChild(next);
  std::vector<forms::Control*> stops;
  for (forms::Control* control : form_->controls)
    if (takesFocus(*control)) stops.push_back(control);
  const auto it = std::find(stops.begin(), stops.end(), focused_);
  if (!stops.empty()) {
    const auto at = it == stops.end() ? 0 : it - stops.begin();
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    focused_ = stops[static_cast<std::size_t>((at + (next ? 1 : count - 1)) % count)];
  }
  spaceDown_ = false;
  update();
  return true;
}

bool FormCanvas::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && form_) {
    auto* help = static_cast<QHelpEvent*>(event);
    const forms::Control* control = targetAt(help->pos());
    if (control && !control->ToolTipText.empty())
      QToolTip::showText(help->globalPos(), QString::fromStdString(control->ToolTipText), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

FormWidget::FormWidget(forms::Form& form, Desktop& desktop)
    : QMainWindow(nullptr), form_(&form), desktop_(desktop) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (form.ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setAttribute(Qt::WA_QuitOnClose, false);
  canvas_ = new FormCanvas(form, desktop, this);
  setCentralWidget(canvas_);

  if (!form.MenuCaption.empty()) {
    menuBar()->setNativeMenuBar(false);
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(form.MenuCaption));
    connect(menu, &QMenu::aboutToShow, this, [this] {
      if (form_ && form_->MenuClick) desktop_.dispatch(form_->MenuClick);
    });
    for (forms::MenuItem* item : form.menu) {
      QString text = QString::fromStdString(item->Caption);
      // The key is shown beside the caption; the window's own shortcut runs it, so that a key
      // pressed with the menu closed pauses play first.
      if (!item->Shortcut.empty()) text += "\t" + QString::fromStdString(item->Shortcut);
      QAction* action = menu->addAction(text);
      action->setObjectName(QString::fromStdString(item->Name));
      connect(action, &QAction::triggered, this, [this, item] {
        if (form_ && item->Enabled && item->Click) desktop_.dispatch(item->Click);
      });
      actions_.push_back(action);
      if (!item->Shortcut.empty()) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(item->Shortcut)), this);
        const std::string key = item->Shortcut;
        connect(shortcut, &QShortcut::activated, this, [this, key] {
          if (form_ && form_->Enabled) desktop_.dispatch([form = form_, key] {
            form->pressShortcut(key);
          });
        });
      }
    }
  }
  sync();
}

void FormWidget::place() {
  adjustSize();
  setFixedSize(sizeHint());
  const QRect screen = this->screen()->availableGeometry();
  switch (form_->position) {
    case forms::StartPosition::CenterScreen:
      // A window manager draws the frame only once the window is shown; until then the frame
      // of the game's other windows is the best guess, and moveEvent puts right a wrong one.
      centre(desktop_.frame());
      break;
    case forms::StartPosition::Manual:
      // The window's inside goes there; its frame and caption bar lie around it.
      setGeometry(QRect(screen.topLeft() + QPoint(static_cast<int>(form_->ManualLeft / Px),
                                                  static_cast<int>(form_->ManualTop / Px)),
                        size()));
      break;
    case forms::StartPosition::WindowsDefault:
      break;
  }
}

// The outside, frame and caption bar included, in the middle of the screen's free area.
void FormWidget::centre(QMargins frame) {
  QRect outside(QPoint(), size().grownBy(frame));
  outside.moveCenter(screen()->availableGeometry().center());
  move(outside.topLeft());
  centredWith_ = frame;
}

void FormWidget::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) return;
  // The first sight of the real frame: a window centred with another frame in mind moves once.
  if (centredWith_ && *centredWith_ != frame) centre(frame);
  centredWith_.reset();
}

void FormWidget::sync() {
  if (!form_) return;
  setWindowTitle(QString::fromStdString(form_->Caption));
  if (!form_->Icon.empty()) setWindowIcon(QIcon(desktop_.picture(form_->Icon)));
  setEnabled(form_->Enabled);
  for (size_t i = 0; i < actions_.size() && i < form_->menu.size(); ++i)
    actions_[i]->setEnabled(form_->menu[i]->Enabled);
  if (form_->Visible && !isVisible()) {
    if (!placed_) {
      place();
      placed_ = true;
    }
    // The control that takes the focus holds the keyboard from the moment the window opens.
    if (canvas_->focusPolicy() != Qt::NoFocus) canvas_->setFocus();
    show();
    raise();
    activateWindow();
  } else if (!form_->Visible && isVisible()) {
    hide();
  }
  canvas_->update();
}

void FormWidget::detach() {
  form_ = nullptr;
  canvas_->detach();
}

QAction* FormWidget::action(const std::string& itemName) const {
  for (QAction* a : actions_)
    if (a->objectName().toStdString() == itemName) return a;
  return nullptr;
}

void FormWidget::closeEvent(QCloseEvent* event) {
  // The game decides what a close means; the widget goes when its window goes.
  event->ignore();
  if (form_ && form_->CloseBox) desktop_.dispatch(form_->CloseBox);
}
