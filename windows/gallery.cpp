#include "windows/gallery.h"

#include "play/form2.h"
#include "windows/program.h"

Form1::Form1(Program& owner) : Form("Form1"), program(owner) {}

void Form2::Picturies_Click() {}
