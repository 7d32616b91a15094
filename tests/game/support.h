#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "game/ports_support.h"
#include "play/form2.h"
#include "windows/program.h"

// The whole program in virtual time: the test ports and nothing of the desktop.
class GameTest : public ::testing::Test, protected TestWorld {
 protected:
  // The game window, created (and loaded) on first use as a mission button would.
  Form2& game() { return program.form2(); }

  // Runs a handler as the desktop would: through the scheduler, one at a time.
  void act(const std::function<void()>& handler) { ASSERT_TRUE(scheduler.run(handler)); }
  void advance(forms::Scheduler::Ms ms) { scheduler.advance(ms); }

  // The player opens the menu (play pauses) and chooses an item.
  void choose(forms::MenuItem& item) {
    ASSERT_TRUE(item.Enabled) << item.Name << " is disabled";
    act([&] { game().game_Click(); });
    act([&] { item.Click(); });
  }
};
