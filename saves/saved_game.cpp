#include "play/form2.h"

void Form2::SaveGame_Click() {}

void Form2::LoadGame_Click() {}
