#include "play/form2.h"
#include "saves/recording.h"

namespace {

const char* const NoRecording = "Записи нет: файл Record.rec не найден или пуст.";

}  // namespace

void Form2::BeginPlay_Click() {
  saves::enterState(*this, saves::RecordState::Playing);
  std::optional<std::string> first;
  if (playFile.open(ports.folder / saves::RecordFileName)) first = playFile.readLine();
  if (!first) {
    // Nothing has been recorded yet: say so, and play stays as it was.
    playFile.close();
    message(NoRecording);
    saves::enterState(*this, saves::RecordState::Idle);
    return;
  }
  lineBuffer = *first;
  // Not a recording of ours: the menu keeps only StopPlay, which puts things right.
  if (lineBuffer != saves::RecordHeader) return;
  Timer1.Enabled = false;
  Timer2.Enabled = false;
  Timer4.Enabled = false;
  Timer5.Enabled = false;
  tmrPlay.Enabled = true;
}

void Form2::tmrPlay_Timer() {
  // Fields the frame does not reach keep their places, and the score label its text.
  saves::Frame frame = saves::spritesOf(*this);
  frame.score = Label1.Caption;
  const bool whole = saves::readFrame(
      [this]() -> std::optional<std::string> {
        auto line = playFile.readLine();
        if (line) lineBuffer = *line;
        return line;
      },
      frame);
  saves::putSprites(*this, frame);
  Label1.Caption = frame.score;
  if (!whole) FinishPlayback();
}

void Form2::FinishPlayback() {
  // The message holds every timer while it is open, so the playback cannot end twice.
  message("Конец записи!");
  saves::enterState(*this, saves::RecordState::Idle);
  Timer1.Enabled = true;
  Timer2.Enabled = true;
  tmrPlay.Enabled = false;
  playFile.close();
}

void Form2::StopPlay_Click() {
  saves::enterState(*this, saves::RecordState::Idle);
  message("Остановлено!");
  Timer1.Enabled = true;
  Timer2.Enabled = true;
  tmrPlay.Enabled = false;
  playFile.close();
  ResumePlay();
}
