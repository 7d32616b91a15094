#include "play/form2.h"

void Form2::Timer2_Timer() {}

void Form2::Timer5_Timer() {}
