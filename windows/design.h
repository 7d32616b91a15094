#pragma once

#include "forms/form.h"

// Helpers for laying out the small windows around the game, in twips.
namespace design {

// The inside of a window without a menu bar; the outside adds a frame of 3 and a caption bar
// of 19 pixels at 15 twips a pixel.
inline void inside(forms::Form& form, float width, float height) {
  form.ScaleWidth = width;
  form.ScaleHeight = height;
  form.Width = width + 90;
  form.Height = height + 375;
}

// A picture stretched to fill its box.
inline forms::Control& stretched(forms::Control& c, const char* name, float left, float top,
                                 float width, float height, const char* picture) {
  forms::place(c, forms::ControlKind::Picture, name, left, top, width, height);
  c.Picture = picture;
  c.Stretch = true;
  return c;
}

// The push button "ОК", in Cyrillic letters: the one control of its window that takes the
// keyboard focus, neither a default nor a cancel button.
inline forms::Control& okButton(forms::Control& c, float left, float top, float width,
                                float height) {
  forms::place(c, forms::ControlKind::Button, "Command1", left, top, width, height);
  c.Caption = "ОК";
  c.TabStop = true;
  return c;
}

}  // namespace design
