#include "play/form2.h"

void Form2::AdvanceLevel() {}
