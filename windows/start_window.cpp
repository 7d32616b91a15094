#include "windows/start_window.h"

#include "windows/program.h"

Form4::Form4(Program& owner) : Form("Form4"), program(owner) {}
