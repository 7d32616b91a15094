#include "windows/about_box.h"

#include "play/form2.h"
#include "play/pictures.h"
#include "windows/design.h"
#include "windows/program.h"

Form3::Form3(Program& owner) : Form("Form3"), program(owner) {
  Caption = " О программе";
  // The desktop's face colour: it shows only in the thin strip right of the picture.
  BackColor = {240, 240, 240};
  Icon = pictures::Heater;
  ControlBox = true;
  position = forms::StartPosition::CenterScreen;
  design::inside(*this, 4470, 3210);

  design::stretched(Image1, "Image1", 0, 0, 4455, 2895, pictures::Sunset);
  // It has no Click of its own, yet it takes the mouse: a click on it does nothing.

  forms::place(Label1, forms::ControlKind::Label, "Label1", 240, 120, 3975, 2415);
  Label1.Caption =
      "Vaskolim\n"
      "Облака вышли из-под контроля, но у тебя есть грелка \"Плюмбум 747\"!\n"
      "Автор: Вельзорин\n"
      "Проект Kovrel Games";
  Label1.ForeColor = {255, 255, 0};
  Label1.BackColor.reset();  // transparent over the sunset
  Label1.alignment = forms::Alignment::Center;
  Label1.font = {"MS Sans Serif", 13.5, true};
  Label1.MousePointer = forms::Pointer::Crosshair;

  // Its bottom edge lies below the inside.
  design::okButton(Command1, 0, 2880, 4455, 375);

  controls = {&Image1, &Label1, &Command1};

  Label1.Click = [this] { CloseAbout(); };
  Command1.Click = [this] { CloseAbout(); };
  CloseBox = [this] { program.close(*this); };
}

void Form3::CloseAbout() {
  Form2& game = program.form2();
  // The tick alone: the events timer waits for a click on the game window.
  if (!game.tmrPlay.Enabled) game.Timer1.Enabled = true;
  program.close(*this);
}

void Form2::About_Click() { program.form3().Visible = true; }
