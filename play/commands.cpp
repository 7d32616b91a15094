#include "play/form2.h"
#include "windows/program.h"

void Form2::New_Click() {}

void Form2::Pause_Click() {}

void Form2::Exit_Click() { program.end(); }
