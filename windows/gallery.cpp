/*
 * Builds the gallery window: four stretched pictures, each with a tooltip, and an OK button. A
 * click on a picture copies its picture onto the game window as background, and a click on the
 * window's own background copies the gallery's picture, which leaves the field black. OK closes
 * the window and first restarts the game's tick if the events timer is off; the close box only
 * closes it.
 */
#include "windows/gallery.h"

#include "play/form2.h"
#include "play/pictures.h"
#include "windows/design.h"
#include "windows/program.h"

namespace {

// Lays out one stretched picture and sets its control-array index and tooltip; Barvinok is given
// index -1.
void picture(forms::Control& c, const char* name, int index, float left, float top, float width,
             float height, const char* file, const char* tooltip) {
  design::stretched(c, name, left, top, width, height, file);
  c.Index = index;
  c.ToolTipText = tooltip;
}

}  // namespace

Form1::Form1(Program& owner) : Form("Form1"), program(owner) {
  Caption = "Galary";
  BackColor = forms::Black;
  Icon = pictures::GreyCloud;
  ControlBox = true;
  position = forms::StartPosition::WindowsDefault;
  design::inside(*this, 2550, 1650);

  picture(Barvinok, "Barvinok", -1, 0, 0, 1080, 600, pictures::Galaxy, "Galaxy");
  picture(Image3[0], "Image3", 0, 0, 600, 1080, 615, pictures::Sunset, "Закат");
  picture(Image1[10], "Image1", 10, 1080, 0, 1095, 615, pictures::Praetorians, "Praetorians");
  picture(Image1[11], "Image1", 11, 1080, 600, 1095, 615, pictures::Landscape,
          "Русские пейзажи");

  // Its bottom edge lies below the inside.
  design::okButton(Command1, 0, 1200, 2175, 495);

  controls = {&Barvinok, &Image3[0], &Image1[10], &Image1[11], &Command1};

  Barvinok.Click = [this] { Barvinok_Click(); };
  // Each handler captures its own key by value, so a click reports the index of the picture that
  // was clicked.
  for (auto& [index, member] : Image3) member.Click = [this, i = index] { Image3_Click(i); };
  for (auto& [index, member] : Image1) member.Click = [this, i = index] { Image1_Click(i); };
  Command1.Click = [this] { CloseGallery(); };
  Click = [this] { ClearBackground(); };
  CloseBox = [this] { program.close(*this); };
}

void Form1::Barvinok_Click() { PickBackground(Barvinok); }

void Form1::Image3_Click(int index) { PickBackground(Image3.at(index)); }

void Form1::Image1_Click(int index) { PickBackground(Image1.at(index)); }

void Form1::PickBackground(const forms::Control& picture) {
  // Only the game window's Picture property is set; nothing else on the game window changes.
  program.form2().Picture = picture.Picture;
}

void Form1::ClearBackground() {
  // The gallery has no picture of its own, so the play field is left black.
  program.form2().Picture = Picture;
}

void Form1::CloseGallery() {
  Form2& game = program.form2();
  // The tick alone: the events timer waits for a click on the game window.
  if (!game.tmrPlay.Enabled) game.Timer1.Enabled = true;
  program.close(*this);
}

// Play is resumed before the gallery is shown.
void Form2::Picturies_Click() {
  ResumePlay();
  program.form1().Visible = true;
}
