#include "desktop/form_widget.h"

#include <QAction>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QToolTip>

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
      if (c.BackColor) painter.fillRect(box, qcolor(*c.BackColor));
      painter.setPen(qcolor(c.ForeColor));
      drawWrapped(painter, box, c);
      return;
    }
    case forms::ControlKind::Button: {
      QStyleOptionButton option;
      option.initFrom(this);
      option.rect = box.toRect();
      option.text = QString::fromStdString(c.Caption);
      option.state = QStyle::State_Raised | QStyle::State_Enabled;
      if (pressed_ && pressedControl_ == &c &&
          c.contains(static_cast<float>(mapFromGlobal(QCursor::pos()).x() * Px),
                     static_cast<float>(mapFromGlobal(QCursor::pos()).y() * Px)))
        option.state = QStyle::State_Sunken | QStyle::State_Enabled;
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

void FormCanvas::mousePressEvent(QMouseEvent* event) {
  if (!form_ || !form_->Enabled || desktop_.program().ports.scheduler.busy()) return;
  const QPointF at = event->position();
  pressed_ = true;
  pressedControl_ = targetAt(at);
  const float x = static_cast<float>(at.x() * Px), y = static_cast<float>(at.y() * Px);
  const int b = button(event->button()), s = shift(event->modifiers());
  forms::Form* form = form_;
  forms::Control* control = pressedControl_;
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
  if (!form_ || !pressed_) return;
  pressed_ = false;
  forms::Control* control = pressedControl_;
  pressedControl_ = nullptr;
  if (!form_->Enabled) return;
  const QPointF at = event->position();
  const float x = static_cast<float>(at.x() * Px), y = static_cast<float>(at.y() * Px);
  const int b = button(event->button()), s = shift(event->modifiers());
  // A click is a press and a release over the same control, or over the window's own surface.
  const bool click = rect().contains(at.toPoint()) && targetAt(at) == control;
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
  update();
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!form_ || !form_->Enabled) return;
  const QPointF at = event->position();
  forms::Control* control = pressed_ ? pressedControl_ : targetAt(at);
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
      move(screen.center() - QPoint(width() / 2, height() / 2));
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
