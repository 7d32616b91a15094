#include "play/form2.h"

void Form2::Titry_Click() {}

void Form2::Timer4_Timer() {}

void Form2::tit_Click() {}
