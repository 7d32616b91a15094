#include "play/form2.h"

void Form2::BeginRec_Click() {}

void Form2::tmrRec_Timer() {}

void Form2::EndRec_Click() {}
