#include "play/form2.h"
#include "windows/program.h"

// A new game of levels in the running window: only the score, the level, the clouds and the level
// name start again; the drifts, the plane, the bomb, the man, the credits, the storm and a
// recording or playback go on as they are.
void Form2::New_Click() {
  Label2.Visible = false;  // "Плохо!" stays in it for the next loss to show again
  putCloudsAt(startLayout);
  Label3.Caption = "Уровень 1";
  ResumePlay();
  level = 1;
  score = 50;
  for (loopIndex = 0; loopIndex <= 7; ++loopIndex) riseSpeed[loopIndex] = 20;
}

// Play stays as it is; a click on the window starts it again.
void Form2::Pause_Click() {
  message("Щёлкни ОК, а затем щёлкни в любом месте, чтобы запустить игру");
}

// No question and nothing saved: the files of a recording or a playback keep what was written.
void Form2::Exit_Click() { program.end(); }
