#pragma once

#include "forms/form.h"

class Program;

// The about box " О программе".
class Form3 : public forms::Form {
 public:
  explicit Form3(Program& program);
  Program& program;

  forms::Control Image1;    // the sunset
  forms::Control Label1;    // a few words about the game
  forms::Control Command1;  // "ОК"

  void CloseAbout();  // "ОК", or a click on the words
};
