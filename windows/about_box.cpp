#include "windows/about_box.h"

#include "play/form2.h"
#include "windows/program.h"

Form3::Form3(Program& owner) : Form("Form3"), program(owner) {}

void Form2::About_Click() {}
