#include "play/form2.h"

void Form2::Timer1_Timer() {}
