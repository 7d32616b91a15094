#pragma once

#include <array>

#include "forms/form.h"
#include "forms/scheduler.h"

class Program;

// The start window: the story, the three missions and the exit.
class Form4 : public forms::Form {
 public:
  explicit Form4(Program& program);
  Program& program;

  forms::Control Label1;    // the story
  forms::Control Command1;  // the Missions button
  forms::Control Command2;  // the Sandbox button
  forms::Control Command4;  // the Wind button
  forms::Control Command3;  // the exit label "Выход"
  forms::Control Image2;    // the emblem of the games project, jittering
  std::array<forms::Control, 3> Image3;  // two white clouds and a grey one
  forms::Control Image1;    // the heater

  // Hidden holders of the buttons' released (1) and pressed (2) faces.
  forms::Control Missii1, Missii2, Pesok1, Pesok2, Kon1, Kon2;

  forms::Timer Timer1;  // the jitter, 20 ms

  float jitterPos = 0;  // the coordinate the jitter drew last

  void StartFirstMission();
  void StartWindMission();
  void StartSandbox();
  void Command3_Click();  // the exit
  void JitterIcon();
  void ShowProjectMessage();
  void ShowPressedPicture(forms::Control& button, const forms::Control& face);
  void ShowReleasedPicture(forms::Control& button, const forms::Control& face);
  void HighlightExitLabel();
  void ClearExitHighlight();
};
