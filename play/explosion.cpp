#include "play/form2.h"

void Form2::Boom() {}

void Form2::tmrBoom_Timer() {}
