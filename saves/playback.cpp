#include "play/form2.h"

void Form2::BeginPlay_Click() {}

void Form2::tmrPlay_Timer() {}

void Form2::FinishPlayback() {}

void Form2::StopPlay_Click() {}
