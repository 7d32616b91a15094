#include "forms/form.h"

namespace forms {

Control* Form::controlAt(float x, float y) const {
  // Controls are stored back to front, so walking them in reverse finds the topmost first.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    Control* control = *it;
    if (control->Visible && control->Enabled && control->contains(x, y)) return control;
  }
  return nullptr;
}

bool Form::pressShortcut(const std::string& key) {
  for (MenuItem* item : menu) {
    if (item->Shortcut != key || !item->Enabled) continue;
    // MenuClick runs first, so play pauses before the item's command; only the first enabled match
    // runs.
    if (MenuClick) MenuClick();
    if (item->Click) item->Click();
    return true;
  }
  return false;
}

}  // namespace forms
