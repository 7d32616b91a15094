#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "forms/ports.h"

namespace forms {
class Form;
}
class Form1;
class Form2;
class Form3;
class Form4;

// The program's windows. A window is created by the first reference to it and lives until it is
// closed; the game window, once created, is never closed.
class Program {
 public:
  explicit Program(forms::Ports ports);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  forms::Ports ports;

  // The program starts with the start window alone.
  void start();

  // The first reference creates the window; the game window's load runs within it.
  Form1& form1();
  Form2& form2();
  Form3& form3();
  Form4& form4();

  // The windows that exist, null where one does not.
  Form1* gallery() const { return form1_.get(); }
  Form2* game() const { return form2_.get(); }
  Form3* aboutBox() const { return form3_.get(); }
  Form4* startWindow() const { return form4_.get(); }
  std::vector<forms::Form*> windows() const;

  // Closes a window for good. Its object lasts until the running handler has returned.
  void close(forms::Form& window);

  // Ends the program at once: open files are closed with what was written, no handler runs again.
  void end();
  bool ended() const { return ended_; }

  // The desktop draws the windows again after every handler.
  std::function<void()> redraw;

 private:
  void collect();

  std::unique_ptr<Form4> form4_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form3> form3_;
  std::vector<std::unique_ptr<forms::Form>> closed_;
  bool ended_ = false;
};
