#pragma once

#include "desktop/desktop.h"
#include "desktop/form_widget.h"
#include "game/ports_support.h"
#include "play/form2.h"

// The program with its real desktop under the offscreen platform.
struct Harness : TestWorld {
  Desktop desktop{program};
};
