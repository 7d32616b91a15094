#pragma once

#include "forms/form.h"

class Program;

// The picture gallery "Galary": a click on a picture makes it the game window's background.
class Form1 : public forms::Form {
 public:
  explicit Form1(Program& program);
  Program& program;
};
