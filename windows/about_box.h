#pragma once

#include "forms/form.h"

class Program;

// The about box " О программе".
class Form3 : public forms::Form {
 public:
  explicit Form3(Program& program);
  Program& program;
};
