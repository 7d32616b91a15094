#include "saves/recording.h"

#include "forms/text.h"
#include "play/form2.h"

namespace saves {

void enterState(Form2& game, RecordState state) {
  game.BeginRec.Enabled = state == RecordState::Idle;
  game.EndRec.Enabled = state == RecordState::Recording;
  game.BeginPlay.Enabled = state == RecordState::Idle;
  game.StopPlay.Enabled = state == RecordState::Playing;
}

Frame spritesOf(Form2& game) {
  Frame frame;
  for (game.loopIndex = 0; game.loopIndex <= 7; ++game.loopIndex)
    frame.clouds[game.loopIndex] = {game.Command2[game.loopIndex].Left,
                                    game.Command2[game.loopIndex].Top};
  frame.heaterLeft = game.Command1.Left;
  frame.manLeft = game.Chelovec.Left;
  frame.manTop = game.Chelovec.Top;
  frame.manVisible = game.Chelovec.Visible;
  frame.planeLeft = game.Samolot.Left;
  frame.bombVisible = game.Bomba.Visible;
  frame.bombTop = game.Bomba.Top;
  return frame;
}

void putSprites(Form2& game, const Frame& frame) {
  game.putCloudsAt(frame.clouds);
  game.Command1.Left = frame.heaterLeft;
  game.Chelovec.Left = frame.manLeft;
  game.Chelovec.Top = frame.manTop;
  game.Chelovec.Visible = frame.manVisible;
  game.Samolot.Left = frame.planeLeft;
  game.Bomba.Visible = frame.bombVisible;
  game.Bomba.Top = frame.bombTop;
}

}  // namespace saves

namespace {

const char* const CannotCreate =
    "Не удалось создать файл записи Record.rec: папка закрыта для записи или диск полон. "
    "Запись не начата.";
const char* const CannotWrite =
    "Не удалось записать в файл Record.rec: диск полон или файл недоступен. "
    "Запись остановлена, всё записанное до этого сохранено.";

// A recording that cannot go on ends as EndRec would end it, without the trailer it could not
// write, and says why. The play timers stay as they were: the player did not ask for this.
void abandonRecording(Form2& game, const char* why) {
  game.tmrRec.Enabled = false;
  game.recordFile.close();
  game.Zapis.Visible = false;
  saves::enterState(game, saves::RecordState::Idle);
  game.message(why);
}

}  // namespace

void Form2::BeginRec_Click() {
  Zapis.Visible = true;
  saves::enterState(*this, saves::RecordState::Recording);
  const auto path = ports.folder / saves::RecordFileName;
  // A fresh file for every recording: the last one is lost.
  forms::TextWriter header;
  header.open(path, forms::TextWriter::Mode::Output);
  header.writeLine(saves::RecordHeader);
  const bool created = header.close();
  tmrRec.Enabled = true;
  if (!created || !recordFile.open(path, forms::TextWriter::Mode::Append))
    abandonRecording(*this, CannotCreate);
  ResumePlay();
}

void Form2::tmrRec_Timer() {
  saves::Frame frame = saves::spritesOf(*this);
  frame.score = forms::formatSingle(score);
  for (const auto& line : saves::frameLines(frame)) recordFile.writeLine(line);
  // Each frame goes to the system whole, or not at all, before the next event: a recording cut
  // off by a crash, a kill or a full disk keeps every frame written and no piece of another.
  if (!recordFile.flush()) abandonRecording(*this, CannotWrite);
}

void Form2::EndRec_Click() {
  Zapis.Visible = false;
  saves::enterState(*this, saves::RecordState::Idle);
  recordFile.writeLine(saves::RecordTrailer);
  const bool written = recordFile.close();  // the trailer whole, or the file as it was
  Timer1.Enabled = true;
  Timer2.Enabled = true;
  tmrRec.Enabled = false;
  if (!written) message(CannotWrite);
}
