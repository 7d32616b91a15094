#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

// One item of a window's menu.
struct MenuItem {
  MenuItem(std::string name, std::string caption, std::string shortcut = {})
      : Name(std::move(name)), Caption(std::move(caption)), Shortcut(std::move(shortcut)) {}

  std::string Name;
  std::string Caption;
  std::string Shortcut;  // "F2", or empty
  bool Enabled = true;
  std::function<void()> Click;
};

enum class StartPosition { CenterScreen, Manual, WindowsDefault };

// A window: its design, its controls in drawing order, its menu and its handlers. The desktop
// draws it from here and feeds its events back in.
class Form {
 public:
  explicit Form(std::string name) : Name(std::move(name)) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  std::string Name;
  std::string Caption;
  float ScaleWidth = 0, ScaleHeight = 0;  // the inside, in twips
  float Width = 0, Height = 0;            // the outside, frame, caption and menu bar included
  Color BackColor{255, 255, 255};
  std::string Picture;  // background, drawn at its own size from the inside's top-left corner
  std::string Icon;
  bool Visible = false;
  bool Enabled = true;   // a disabled window takes no input
  bool ControlBox = false;  // a close box in the title bar
  StartPosition position = StartPosition::WindowsDefault;
  float ManualLeft = 0, ManualTop = 0;  // the inside's top-left corner on the screen, twips

  std::vector<Control*> controls;  // back to front
  std::string MenuCaption;         // empty: no menu bar
  std::vector<MenuItem*> menu;

  std::function<void()> MenuClick;  // opening the menu
  std::function<void()> Click;
  MouseHandler MouseDown, MouseUp, MouseMove;
  // The close box, or the desktop's own close command.
  std::function<void()> CloseBox;

  // The topmost shown, enabled control under a point: it takes the mouse there. Null when the
  // window itself takes it.
  Control* controlAt(float x, float y) const;

  // A menu shortcut pressed with the menu closed: play pauses as though the menu were opened,
  // then the item's command runs. False when no enabled item has that key.
  bool pressShortcut(const std::string& key);
};

}  // namespace forms
