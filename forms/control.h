#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace forms {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Color, Color) = default;
};

// The desktop's default text colour for controls.
inline constexpr Color ControlText{0, 0, 0};
inline constexpr Color Black{0, 0, 0};

struct Font {
  std::string name = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
};

enum class ControlKind { Picture, Label, Button };
enum class Alignment { Left, Center, Right };
enum class Pointer { Default, Crosshair };

// Mouse events carry the button, the shift keys and the position in twips, relative to the
// control or window that takes them.
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

// A picture, a label or a push button on a window. Positions and sizes are single-precision
// twips from the top-left corner of the window's inside.
struct Control {
  ControlKind kind = ControlKind::Picture;
  std::string Name;
  int Index = -1;  // its index in a control array, -1 when it stands alone

  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;  // a disabled control passes the mouse to its window
  // Takes the keyboard focus, as a push button does: Space presses it, Tab moves to the next.
  bool TabStop = false;
  std::string ToolTipText;
  Pointer MousePointer = Pointer::Default;

  // A picture asset by its file name; empty for none. Shown at its own size unless stretched.
  std::string Picture;
  bool Stretch = false;

  // Labels and buttons.
  std::string Caption;
  Color ForeColor = ControlText;
  std::optional<Color> BackColor;  // none: transparent
  Font font;
  Alignment alignment = Alignment::Center;

  std::function<void()> Click;
  MouseHandler MouseDown, MouseUp, MouseMove;

  bool contains(float x, float y) const {
    return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
  }
};

// Gives a control its kind, name and place in the window's design.
inline Control& place(Control& c, ControlKind kind, const char* name, float left, float top,
                      float width, float height) {
  c.kind = kind;
  c.Name = name;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

}  // namespace forms
