#include <array>

#include "play/form2.h"

namespace {

// One line a step; the step after the last hides the label and stops the roll.
constexpr int endStep = 15;
constexpr std::array<const char*, endStep> creditLines{
    "Программист: Вельзорин",
    "Спонсор: Вельзорин",
    "Художник от слова *худо*: Вельзорин",
    "Хакер: Вельзорин",
    "Дизайнер: Вельзорин",
    "Печатная машинка: Вельзорин",
    "Замысел: Вельзорин",
    "Реализация: Вельзорин",
    "Честное слово, пока писал, запарился...",
    "Ночами не спал...",
    "Днями сидел...",
    "Ходил в школу, где тоже думал об этом...",
    "Запомни это имя: Вельзорин",
    "Большое спасибо родителям, а также моему другу Тарвелю",
    "Спасибо за внимание. Удачи и безоблачного будущего. Вельзорин.",
};

}  // namespace

void Form2::Titry_Click() {
  Timer4.Enabled = true;
  ResumePlay();
  creditStep = 0;
}

// The label is shown and given its line (or hidden again) within one firing, so its design
// caption never reaches the screen.
void Form2::Timer4_Timer() {
  if (!tit.Visible) tit.Visible = true;
  if (creditStep >= 0 && creditStep < endStep) {
    const int step = creditStep;
    creditStep = step + 1;
    tit.Caption = creditLines[step];
  } else if (creditStep == endStep) {
    creditStep = 0;
    Timer4.Enabled = false;
    tit.Visible = false;
  }
}

// The roll stops where it is: switched on again, it goes on with the next line.
void Form2::tit_Click() {
  tit.Visible = false;
  Timer4.Enabled = false;
}
