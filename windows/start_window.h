#pragma once

#include "forms/form.h"

class Program;

// The start window: the story, the three missions and the exit.
class Form4 : public forms::Form {
 public:
  explicit Form4(Program& program);
  Program& program;
};
