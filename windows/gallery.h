#pragma once

#include <map>

#include "forms/form.h"

class Program;

// The picture gallery "Galary": a click on a picture makes it the game window's background.
class Form1 : public forms::Form {
 public:
  explicit Form1(Program& program);
  Program& program;

  forms::Control Barvinok;                  // "Galaxy"
  std::map<int, forms::Control> Image3;     // one member, 0: "Закат"
  std::map<int, forms::Control> Image1;     // members 10 "Praetorians" and 11 "Русские пейзажи"
  forms::Control Command1;                  // "ОК"

  void Barvinok_Click();
  void Image3_Click(int index);
  void Image1_Click(int index);
  void PickBackground(const forms::Control& picture);
  void ClearBackground();  // a click on the window's bare strip
  void CloseGallery();     // "ОК"
};
