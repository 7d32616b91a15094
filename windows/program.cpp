/*
 * Owns the program's windows, creating each on first reference, and delays destroying closed ones.
 * close moves a window's owner into a holding list, and the scheduler's after-handler hook clears
 * that list once the running handler has returned.
 */
#include "windows/program.h"

#include "forms/scheduler.h"
#include "play/form2.h"
#include "windows/about_box.h"
#include "windows/gallery.h"
#include "windows/start_window.h"

Program::Program(forms::Ports p) : ports(p) {
  // Runs after every handler: the desktop redraws first, then closed windows are destroyed, since
  // no handler can still be using them.
  ports.scheduler.afterHandler = [this] {
    if (redraw) redraw();
    collect();
  };
}

// Unhooks so that the scheduler no longer calls into this Program once it is destroyed.
Program::~Program() { ports.scheduler.afterHandler = nullptr; }

void Program::start() {
  form4().Visible = true;
}

Form1& Program::form1() {
  if (!form1_) form1_ = std::make_unique<Form1>(*this);
  return *form1_;
}

Form2& Program::form2() {
  if (!form2_) {
    form2_ = std::make_unique<Form2>(*this, ports);
    form2_->Load();
  }
  return *form2_;
}

Form3& Program::form3() {
  if (!form3_) form3_ = std::make_unique<Form3>(*this);
  return *form3_;
}

Form4& Program::form4() {
  if (!form4_) form4_ = std::make_unique<Form4>(*this);
  return *form4_;
}

std::vector<forms::Form*> Program::windows() const {
  std::vector<forms::Form*> all;
  if (form4_) all.push_back(form4_.get());
  if (form2_) all.push_back(form2_.get());
  if (form1_) all.push_back(form1_.get());
  if (form3_) all.push_back(form3_.get());
  return all;
}

void Program::close(forms::Form& window) {
  window.Visible = false;
  auto take = [&](auto& slot) {
    // The game window is never passed to take, so closing it only hides it.
    if (slot.get() == &window) closed_.push_back(std::move(slot));
  };
  take(form4_);
  take(form1_);
  take(form3_);
  // Outside a handler nothing can still be using it.
  if (!ports.scheduler.busy()) collect();
}

void Program::end() {
  if (ended_) return;
  ended_ = true;
  if (form2_) {
    form2_->recordFile.close();
    form2_->playFile.close();
  }
  ports.scheduler.stop();
  ports.ending.end();
}

void Program::collect() { closed_.clear(); }
