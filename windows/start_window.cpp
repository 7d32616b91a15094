/*
 * Builds the start window: the story, three mission buttons whose faces swap with hidden holder
 * pictures on press and release, an exit label that turns yellow on hover, clouds, a heater, and
 * an emblem that a 20 ms timer jitters. Each mission button fetches the game window through
 * Program, sets it up, disables this window and closes it.
 */
#include "windows/start_window.h"

#include <cmath>

#include "play/form2.h"
#include "play/pictures.h"
#include "windows/design.h"
#include "windows/program.h"

namespace {

using forms::Control;
using forms::ControlKind;

const char* const Story =
    "      Здравствуйте, дорогие радиослушатели, сам великий Боже просит у "
    "вас        помощи! Белокрылые лошадки - облака вышли из под контроля. "
    "Как вы думаете, кого Его Величество назначило заведующим по облакам? "
    "ВАС!!! Теперь вам придётся держать их под своим контролем, не "
    "позволяя упасть на землю. Будет плохо, если облака упадут и "
    "испачкаются. Работы прибавится... Но нам решили помочь - снабдили "
    "супернагревающей грелкой \"Плюмбум 747\", а также генератором энергии, "
    "которая тоже найдёт здесь своё применение... Генератор большой, и "
    "находится сверху, поэтому вы его не видите. Если облако стукнется, да "
    "посильнее, об него, то энергии прибудет. Если же облако упадёт, "
    "единица энергии потратится на его химчистку... Жаль, но больше "
    "инструментов у нас нет. Я СКАЗАЛ НЕТ!!! Приступай.";

// Places a picture control and sets its face and tooltip; every picture on this window is built
// with it.
void picture(Control& c, const char* name, float left, float top, float width, float height,
             const char* face, const char* tooltip) {
  forms::place(c, ControlKind::Picture, name, left, top, width, height);
  c.Picture = face;
  c.ToolTipText = tooltip;
}

// A holder keeps a button's face out of sight.
void holder(Control& c, const char* name, float left, float top, const char* face) {
  // Holders take the buttons' own size, 2145 by 540.
  picture(c, name, left, top, 2145, 540, face, "");
  c.Visible = false;
}

}  // namespace

Form4::Form4(Program& owner)
    : Form("Form4"),
      program(owner),
      Timer1(owner.ports.scheduler, 20, true, [this] { JitterIcon(); }) {
  Caption = "Vaskolim";
  design::inside(*this, 6990, 4590);
  BackColor = {255, 224, 192};
  Icon = pictures::Cloud;
  ControlBox = false;
  position = forms::StartPosition::Manual;
  ManualLeft = 45;
  ManualTop = 330;

  forms::place(Label1, ControlKind::Label, "Label1", 240, 120, 6495, 2655);
  Label1.Caption = Story;
  Label1.ForeColor = {0, 0, 192};
  Label1.font = {"Arial", 8.25, true};
  Label1.ToolTipText = "Ты читать разучился? Сейчас научим!";

  holder(Missii1, "Missii1", 4560, 2640, pictures::MissionsUp);
  holder(Missii2, "Missii2", 4560, 3360, pictures::MissionsDown);
  holder(Pesok1, "Pesok1", 4800, 2880, pictures::SandboxUp);
  holder(Pesok2, "Pesok2", 4800, 3600, pictures::SandboxDown);
  holder(Kon1, "Kon1", 4680, 2760, pictures::WindUp);
  holder(Kon2, "Kon2", 4680, 3480, pictures::WindDown);

  picture(Command1, "Command1", 120, 2640, 2145, 540, pictures::MissionsUp,
          "Шевелись, облака не ждут!");
  picture(Command2, "Command2", 120, 3240, 2145, 540, pictures::SandboxUp, "Это для маленьких");
  picture(Command4, "Command4", 120, 3840, 2145, 540, pictures::WindUp, "Ветер 20 м/с!");
  struct Faces {
    Control& button;
    Control& released;
    Control& pressed;
  };
  // A button copies its hidden holder's picture on press and on release, so the holders only store
  // faces.
  for (Faces f : {Faces{Command1, Missii1, Missii2}, Faces{Command2, Pesok1, Pesok2},
                  Faces{Command4, Kon1, Kon2}}) {
    f.button.MouseDown = [this, f](int, int, float, float) {
      ShowPressedPicture(f.button, f.pressed);
    };
    f.button.MouseUp = [this, f](int, int, float, float) {
      ShowReleasedPicture(f.button, f.released);
    };
  }
  Command1.Click = [this] { StartFirstMission(); };
  Command2.Click = [this] { StartSandbox(); };
  Command4.Click = [this] { StartWindMission(); };

  forms::place(Command3, ControlKind::Label, "Command3", 5640, 4080, 1095, 375);
  Command3.Caption = "Выход";
  Command3.font = {"Arial", 15.75, true};
  Command3.alignment = forms::Alignment::Left;
  Command3.ToolTipText = "ты куда?..";
  Command3.Click = [this] { Command3_Click(); };
  Command3.MouseMove = [this](int, int, float, float) { HighlightExitLabel(); };

  picture(Image2, "Image2", 0, 0, 480, 480, pictures::Kovrel, "Достала дёргаться, правда?");
  Image2.Click = [this] { ShowProjectMessage(); };

  // Cloud positions as left, top pairs; only the middle one, i == 1, gets the grey face.
  const float cloudAt[3][2] = {{2880, 3240}, {3480, 3000}, {4200, 3480}};
  for (int i = 0; i < 3; ++i) {
    const bool grey = i == 1;
    picture(Image3[i], "Image3", cloudAt[i][0], cloudAt[i][1], 480, 480,
            grey ? pictures::GreyCloud : pictures::Cloud, grey ? "Тучка" : "Облако");
    // All three share the name Image3 and are told apart by Index 0 to 2.
    Image3[i].Index = i;
  }

  picture(Image1, "Image1", 2640, 4320, 2040, 195, pictures::Heater, "Грелка");
  Image1.Stretch = true;

  // The story lies behind everything: the emblem and the Missions button overlap it.
  controls = {&Label1,   &Image1,   &Image3[0], &Image3[1], &Image3[2], &Command3,
              &Command1, &Command2, &Command4,  &Image2,    &Missii1,   &Missii2,
              &Pesok1,   &Pesok2,   &Kon1,      &Kon2};

  // A move over the bare window clears the yellow that the exit label takes on hover.
  MouseMove = [this](int, int, float, float) { ClearExitHighlight(); };
  // There is no close box; closing the only window by the desktop's own means ends the game.
  CloseBox = [this] { program.end(); };
}

void Form4::StartFirstMission() {
  // The first reference creates the game window and runs its load before the name is written.
  Form2& game = program.form2();
  game.Label3.Caption = "Первая миссия";
  game.Visible = true;
  Enabled = false;
  program.ports.messages.show(
      "Итак, добро пожаловать в первую миссию! Ты должен немножко размяться и поднять свои "
      "очки до сотни!",
      "Vaskolim");
  // The object survives until this handler returns, because Program::close leaves its destruction
  // to the scheduler's after-handler hook.
  program.close(*this);
}

void Form4::StartWindMission() {
  // The first mission closes this window: nothing of it is touched after that.
  Program& owner = program;
  StartFirstMission();
  // The wind mission is the first mission's setup plus Timer5, enabled through the saved owner
  // after this window is closed.
  owner.form2().Timer5.Enabled = true;
}

void Form4::StartSandbox() {
  Form2& game = program.form2();
  game.Visible = true;
  // The sandbox sets the game window's background to the Praetorians picture and shows no welcome
  // message.
  game.Picture = pictures::Praetorians;
  game.Label3.Caption = "Песочница";
  Enabled = false;
  program.close(*this);
}

// Exit ends the whole program, closing the game's record and play files if the game window exists.
void Form4::Command3_Click() { program.end(); }

void Form4::JitterIcon() {
  // Each draw is seeded from the clock; the seed mixes into the generator, so the icon keeps
  // moving even while the clock shows the same reading.
  auto draw = [this] {
    program.ports.random.seed(static_cast<float>(program.ports.clock.secondsSinceMidnight()));
    // The draw times 100, floored, gives a whole coordinate; for example, a draw of 0.437 gives
    // 43.
    jitterPos = static_cast<float>(std::floor(program.ports.random.next() * 100.0));
    return jitterPos;
  };
  // Top and Left each take a separate draw, so the emblem moves on both axes, and jitterPos is
  // left holding the Left value.
  Image2.Top = draw();
  Image2.Left = draw();
}

void Form4::ShowProjectMessage() {
  program.ports.messages.show("Эта игра входит в проект <Kovrel Games>", "Kovrel games");
  // Clicking the emblem stops its jitter; nothing in this window enables Timer1 again.
  Timer1.Enabled = false;
}

void Form4::ShowPressedPicture(Control& button, const Control& face) {
  button.Picture = face.Picture;
}

void Form4::ShowReleasedPicture(Control& button, const Control& face) {
  button.Picture = face.Picture;
}

// Yellow while the mouse is over the exit label; the form's own MouseMove resets it to black.
void Form4::HighlightExitLabel() { Command3.ForeColor = {255, 255, 0}; }

void Form4::ClearExitHighlight() { Command3.ForeColor = {0, 0, 0}; }
