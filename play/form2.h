#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/form.h"
#include "forms/ports.h"
#include "forms/scheduler.h"
#include "forms/text_file.h"
#include "forms/variant.h"
#include "play/score_guard.h"

class Program;

// The game window: the play field, its sprites and labels, its menu, its seven timers and the
// play state. The other windows and the saves reach into it directly.
class Form2 : public forms::Form {
 public:
  // The level that the events timer sets while the level name reads "Песочница".
  static constexpr int sandboxLevel = 5000;

  // Creates the window hidden, as designed; the Program runs Load() right after.
  Form2(Program& program, forms::Ports ports);

  Program& program;
  forms::Ports ports;

  // Sprites.
  forms::Control Command1;                  // the heater
  std::array<forms::Control, 8> Command2;   // the clouds
  forms::Control Samolot;                   // the plane
  forms::Control Bomba;                     // the bomb
  forms::Control Chelovec;                  // the falling man
  std::array<forms::Control, 4> Image2;     // the explosion frames
  forms::Control Image3;                    // the gust band, never shown

  // Labels.
  forms::Control Label3;  // the level name
  forms::Control Label1;  // the score
  forms::Control Label4;  // the elapsed time
  forms::Control Label2;  // the loss message
  forms::Control tit;     // a credits line
  forms::Control Zapis;   // the recording mark

  // The menu "Меню".
  forms::MenuItem New, SaveGame, LoadGame, Pause, Picturies, Titry, About, BeginRec, EndRec,
      BeginPlay, StopPlay, Exit;

  // Timers, in order of creation.
  forms::Timer Timer1;   // the play tick, 60 ms
  forms::Timer Timer2;   // the events timer, 3 s
  forms::Timer Timer4;   // the credits roll, 4 s
  forms::Timer Timer5;   // the storm, 70 ms
  forms::Timer tmrBoom;  // the explosion frames, 80 ms
  forms::Timer tmrRec;   // recording, one frame an event, 60 ms
  forms::Timer tmrPlay;  // playback, one frame an event, 60 ms; on exactly while a playback runs

  // The play state.
  int cloudLast = 0;          // the highest cloud index
  forms::Variant level;       // 1 to 5, or sandboxLevel; a loaded game leaves its text here
  int loopIndex = 0;          // the counter of every counted loop of the window
  int creditStep = 0;         // the next step of the credits roll, 0 to 15
  int blastFrame = 0;         // the next explosion frame, 0 to 4
  float startTime = 0;        // the time of day of the load, as a fraction of a day
  GuardedScore score;         // the energy points
  std::string lineBuffer;     // the last line read from Save.sav or Record.rec
  std::array<forms::Variant, 8> riseSpeed;     // upward speed of each cloud, twips a tick
  std::array<std::int16_t, 8> driftSpeed{};    // sideways speed of each cloud, twips a tick

  // Open files of a recording (append) and of a playback (input).
  forms::TextWriter recordFile;
  forms::TextReader playFile;

  // form2.cpp
  void Load();
  void Form_MouseMove(int button, int shift, float x, float y);  // steering
  void game_Click();   // opening the menu pauses play
  void ResumePlay();   // a click on the window
  void putCloudsAt(const std::array<std::array<float, 2>, 8>& layout);
  void message(const std::string& text);  // a message box with the program's title

  // tick.cpp
  void Timer1_Timer();
  // explosion.cpp
  void Boom();
  void tmrBoom_Timer();
  // levels.cpp
  void AdvanceLevel();
  // events.cpp
  void Timer2_Timer();
  void Timer5_Timer();
  // commands.cpp
  void New_Click();
  void Pause_Click();
  void Exit_Click();
  // saves/saved_game.cpp
  void SaveGame_Click();
  void LoadGame_Click();
  // saves/recording.cpp
  void BeginRec_Click();
  void tmrRec_Timer();
  void EndRec_Click();
  // saves/playback.cpp
  void BeginPlay_Click();
  void tmrPlay_Timer();
  void FinishPlayback();
  void StopPlay_Click();
  // windows/gallery.cpp and windows/about_box.cpp
  void Picturies_Click();
  void About_Click();
  // windows/credits.cpp
  void Titry_Click();
  void Timer4_Timer();
  void tit_Click();
};

// The places of the clouds after the load and after New game: Left, Top of each cloud.
inline constexpr std::array<std::array<float, 2>, 8> startLayout{{
    {1320, 2800}, {3320, 4320}, {5920, 1640}, {2680, 3880},
    {4720, 1640}, {5320, 3200}, {3320, 3240}, {3960, 3880},
}};
