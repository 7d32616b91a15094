/*
 * Builds the game window. The constructor sets the window's size, background and icon, places each
 * sprite and label through small helpers and lists them in controls. It then fills the menu and
 * ties each menu item, timer and mouse event to a member function. Load seeds the random generator
 * from the time of day and gives each cloud a random drift speed. Play runs while Timer1 and
 * Timer2 are on: MenuClick turns both off, and a click on the window turns them on again unless
 * tmrPlay is running, which also keeps the mouse from moving Command1.
 */
#include "play/form2.h"

#include "forms/text.h"
#include "play/pictures.h"

namespace {

using forms::Color;
using forms::Control;
using forms::ControlKind;

const Color StripBlue{128, 128, 255};

void sprite(Control& c, const char* name, float left, float top, float width, float height,
            bool visible, const char* picture, bool stretch) {
  forms::place(c, ControlKind::Picture, name, left, top, width, height);
  c.Visible = visible;
  c.Enabled = false;  // sprites pass the mouse to the window
  c.Picture = picture;
  c.Stretch = stretch;
}

void label(Control& c, const char* name, float left, float top, float width, float height,
           const char* caption, bool visible) {
  forms::place(c, ControlKind::Label, name, left, top, width, height);
  c.Caption = caption;
  c.Visible = visible;
  c.alignment = forms::Alignment::Center;
}

void stripLabel(Control& c, const char* name, float left, float width, const char* caption) {
  // All three strip labels sit at top 0 and are 255 high, so they form one row along the top edge.
  label(c, name, left, 0, width, 255, caption, true);
  c.BackColor = StripBlue;
  c.font = {"System", 9.75, true};
}

}  // namespace

// Each Timer registers with the scheduler in its constructor. Only Timer1 and Timer2 start
// switched on.
Form2::Form2(Program& owner, forms::Ports p)
    : Form("Form2"),
      program(owner),
      ports(p),
      New{"New", "Новая игра", "F2"},
      SaveGame{"SaveGame", "Сохранить игру", ""},
      LoadGame{"LoadGame", "Загрузить игру", ""},
      Pause{"Pause", "Пауза", "F3"},
      Picturies{"Picturies", "Галерея", "F4"},
      Titry{"Titry", "Титры", ""},
      About{"About", "О программе", ""},
      BeginRec{"BeginRec", "Начать запись", ""},
      EndRec{"EndRec", "Закончить запись", ""},
      BeginPlay{"BeginPlay", "Начать воспроизведение", ""},
      StopPlay{"StopPlay", "Остановить воспроизведение", ""},
      Exit{"Exit", "Мгновенный выход", "F12"},
      Timer1(ports.scheduler, 60, true, [this] { Timer1_Timer(); }),
      Timer2(ports.scheduler, 3000, true, [this] { Timer2_Timer(); }),
      Timer4(ports.scheduler, 4000, false, [this] { Timer4_Timer(); }),
      Timer5(ports.scheduler, 70, false, [this] { Timer5_Timer(); }),
      tmrBoom(ports.scheduler, 80, false, [this] { tmrBoom_Timer(); }),
      tmrRec(ports.scheduler, 60, false, [this] { tmrRec_Timer(); }),
      tmrPlay(ports.scheduler, 60, false, [this] { tmrPlay_Timer(); }) {
  Caption = "Vaskolim";
  ScaleWidth = 8415;
  ScaleHeight = 6495;
  // 15 twips a pixel, a frame of 3, a caption bar of 19 and a menu bar of 18 pixels.
  Width = 8505;
  // Height 7140 less ScaleHeight 6495 leaves 645 twips, or 43 pixels: two frames of 3, a caption
  // bar of 19 and a menu bar of 18. The width likewise leaves 90 twips for the two frames.
  Height = 7140;
  BackColor = forms::Black;
  Picture = pictures::Praetorians;
  Icon = pictures::GameIcon;
  position = forms::StartPosition::CenterScreen;
  ControlBox = false;

  // Starts below the 6495-twip field and hidden. Timer2_Timer gives it a new Top every 3 s.
  sprite(Image3, "Image3", 0, 7560, 120, 3960, false, pictures::Heater, true);
  for (int i = 0; i < 8; ++i) {
    sprite(Command2[i], "Command2", 0, 0, 480, 480, true,
           i == 5 ? pictures::GreyCloud : pictures::Cloud, false);
    // All eight share the name "Command2" and are told apart by Index.
    Command2[i].Index = i;
  }
  sprite(Chelovec, "Chelovec", 3960, 3240, 480, 480, false, pictures::Man, false);
  sprite(Bomba, "Bomba", 3960, 1080, 480, 600, false, pictures::Bomb, true);
  sprite(Samolot, "Samolot", -480, 600, 1200, 1200, true, pictures::Plane, false);
  sprite(Command1, "Command1", 3360, 6360, 2040, 240, true, pictures::Heater, true);
  // Boom later moves every frame's Left to Bomba.Left - 50, so only these tops keep their place.
  const float blastAt[4][2] = {{3480, 5760}, {3960, 5760}, {4560, 5760}, {5160, 5880}};
  for (int i = 0; i < 4; ++i) {
    sprite(Image2[i], "Image2", blastAt[i][0], blastAt[i][1], 615, 615, false,
           pictures::Blast[i], true);
    Image2[i].Index = i;
  }

  label(Label2, "Label2", 2040, 2040, 4815, 855, "", true);
  Label2.Enabled = false;  // the loss message passes the mouse to the window
  Label2.ForeColor = {0, 0, 255};
  Label2.font = {"MS Sans Serif", 24, true};

  stripLabel(Label3, "Label3", 0, 2895, "Ничего");
  stripLabel(Label1, "Label1", 2880, 2895, "Очки");
  stripLabel(Label4, "Label4", 5760, 2655, "Тайм");

  label(Zapis, "Zapis", 6480, 240, 1935, 615, "Запись!", false);
  Zapis.ForeColor = {192, 0, 0};
  Zapis.font = {"MS Sans Serif", 24, true};

  label(tit, "tit", 3000, 2775, 2415, 1080, "СОЗДАТЕЛИ ИГРЫ:", false);
  tit.ForeColor = {255, 255, 0};
  tit.BackColor = forms::Black;
  tit.font = {"Arial", 9.75, true};
  // tit is the only control given a Click handler of its own here.
  tit.Click = [this] { tit_Click(); };

  controls = {&Image3};
  for (auto& cloud : Command2) controls.push_back(&cloud);
  for (Control* c : {&Chelovec, &Bomba, &Samolot, &Command1}) controls.push_back(c);
  for (auto& frame : Image2) controls.push_back(&frame);
  for (Control* c : {&Label2, &Label3, &Label1, &Label4, &Zapis, &tit}) controls.push_back(c);

  MenuCaption = "Меню";
  menu = {&New,     &SaveGame, &LoadGame, &Pause,     &Picturies, &Titry,
          &About,   &BeginRec, &EndRec,   &BeginPlay, &StopPlay,  &Exit};
  New.Click = [this] { New_Click(); };
  SaveGame.Click = [this] { SaveGame_Click(); };
  LoadGame.Click = [this] { LoadGame_Click(); };
  Pause.Click = [this] { Pause_Click(); };
  Picturies.Click = [this] { Picturies_Click(); };
  Titry.Click = [this] { Titry_Click(); };
  About.Click = [this] { About_Click(); };
  BeginRec.Click = [this] { BeginRec_Click(); };
  EndRec.Click = [this] { EndRec_Click(); };
  BeginPlay.Click = [this] { BeginPlay_Click(); };
  StopPlay.Click = [this] { StopPlay_Click(); };
  Exit.Click = [this] { Exit_Click(); };

  MenuClick = [this] { game_Click(); };
  Click = [this] { ResumePlay(); };
  MouseMove = [this](int button, int shift, float x, float y) {
    Form_MouseMove(button, shift, x, y);
  };
  // The window has no close box; a close by the desktop's own means ends the program.
  CloseBox = [this] { Exit_Click(); };
}

void Form2::Load() {
  // The stop items stay off until a recording or a playback starts.
  EndRec.Enabled = false;
  StopPlay.Enabled = false;
  creditStep = 0;
  putCloudsAt(startLayout);
  level = 1;
  // startTime is a float fraction of a day. Timer2_Timer mixes the same value into the generator
  // again at each firing.
  startTime = static_cast<float>(ports.clock.timeOfDay());
  ports.random.seed(startTime);
  // New_Click starts later games at 50 instead.
  score = 90;
  cloudLast = 7;
  for (loopIndex = 0; loopIndex <= cloudLast; ++loopIndex) {
    // A new game sets these to 20.
    riseSpeed[loopIndex] = 0;
    const double r = ports.random.next();
    // r lies in [0, 1), so 30 - 60r lies in (-30, 30]: r = 0 gives 30, r = 0.25 gives 15, and r
    // just under 1 rounds to -30.
    driftSpeed[loopIndex] = static_cast<std::int16_t>(forms::roundHalfEven(30.0 - 60.0 * r));
  }
}

void Form2::Form_MouseMove(int, int, float x, float) {
  if (tmrPlay.Enabled) return;
  // Centres Command1 on the pointer: at x = 4000, with a width of 2040, Left becomes 2980.
  Command1.Left = static_cast<float>(static_cast<double>(x) - Command1.Width / 2.0);
}

void Form2::game_Click() {
  // Switching the timers back on restarts each count from that moment, because the scheduler sets
  // due to now plus Interval at every switch-on.
  Timer1.Enabled = false;
  Timer2.Enabled = false;
}

void Form2::ResumePlay() {
  // During a playback, a click on the window does not restart play.
  if (tmrPlay.Enabled) return;
  Timer1.Enabled = true;
  Timer2.Enabled = true;
}

void Form2::putCloudsAt(const std::array<std::array<float, 2>, 8>& layout) {
  // loopIndex is the form's shared counter and is left at 8 after this loop.
  for (loopIndex = 0; loopIndex <= 7; ++loopIndex) {
    Command2[loopIndex].Left = layout[loopIndex][0];
    Command2[loopIndex].Top = layout[loopIndex][1];
  }
}

// Returns only once OK is pressed. When called from a handler, the scheduler holds every timer
// until then.
void Form2::message(const std::string& text) { ports.messages.show(text, "Vaskolim"); }
