#include <array>

#include "play/form2.h"
#include "play/pictures.h"

namespace {

using Layout = std::array<std::array<float, 2>, 8>;

// Where the clouds gather at the changes to levels 2 and 4.
constexpr Layout clusterLayout{{
    {4320, 1800}, {4320, 1320}, {4920, 2640}, {4680, 2880},
    {3720, 2640}, {4320, 3000}, {4320, 3240}, {3960, 2880},
}};

constexpr Layout level3Layout{{
    {3240, 1920}, {3600, 2160}, {4320, 2160}, {4680, 1920},
    {3600, 2640}, {3960, 2400}, {4320, 2640}, {3960, 2880},
}};

// The last layout scatters the clouds: two below the ground, one beyond the right edge, one
// above the ceiling; the first tick of level 5 sends them all flying up.
constexpr Layout finalLayout{{
    {3870, 6203}, {2840, 7105}, {1840, 110}, {7840, 3115},
    {3840, 2120}, {7340, 1120}, {8840, 3120}, {1840, 7120},
}};

void setRiseSpeeds(Form2& game, int speed) {
  for (game.loopIndex = 0; game.loopIndex <= 7; ++game.loopIndex)
    game.riseSpeed[game.loopIndex] = speed;
}

void stopDrift(Form2& game) {
  for (game.loopIndex = 0; game.loopIndex <= 7; ++game.loopIndex)
    game.driftSpeed[game.loopIndex] = 0;
}

void toLevel2(Form2& game) {
  game.level = 2;
  game.Label3.Caption = "Уровень 2";
  game.Picture = pictures::Sunset;
  setRiseSpeeds(game, -400);
  stopDrift(game);
  game.message(
      "Вот ещё одна частность - чем больше облака падают, тем меньше у тебя очков, чем меньше у "
      "тебя очков, тем больше у тебя трасутся руки, чем больше у тебя трясутся руки, тем больше "
      "облака падают...");
  game.putCloudsAt(clusterLayout);
  game.score = 100;
}

void toLevel3(Form2& game) {
  game.putCloudsAt(level3Layout);
  setRiseSpeeds(game, 1);
  stopDrift(game);
  game.Label3.Caption = "Уровень 3";
  game.level = 3;
  game.message(
      "Удар облака о 'потолок' прибавляет гораздо больше энергии, чем пустое плавное "
      "курсирование вверх-вниз. Чем сильнее удар, тем больше очков.");
}

void toLevel4(Form2& game) {
  game.putCloudsAt(clusterLayout);
  stopDrift(game);
  game.Picture = pictures::Praetorians;
  game.level = 4;
  game.Label3.Caption = "Уровень 4";
  game.message(
      "Неожиданный ветерок, как ты уже заметил, может разрушить все планы на беззаботную "
      "жизнь! Тем более с твоей грелкой что-то случилось...");
}

// The message comes first, while the game is still at level 4.
void toLevel5(Form2& game) {
  game.message(
      "Я думаю, тебя уже задолбало... Хватит на сегодня. Получи новую грелку и иди с Богом.");
  game.level = 5;
  stopDrift(game);
  game.Label3.Caption = "Конец";
  game.putCloudsAt(finalLayout);
  game.Timer4.Enabled = true;  // the credits go on from the line they stopped at
  setRiseSpeeds(game, 1000);
}

}  // namespace

// Runs within the tick while the score is above 100. Levels 1 and 2 are held back in the
// sandbox; levels 3 and 4 never occur there.
void Form2::AdvanceLevel() {
  if (Label3.Caption != "Песочница") {
    if (level == 1) toLevel2(*this);
    if (level == 2 && score > 150) toLevel3(*this);
  }
  // The level as it stands now, taken once: a change to 4 waits for the next tick to go on to 5.
  const forms::Variant reached = level;
  if (reached == 3) {
    if (score > 200) toLevel4(*this);
  } else if (reached == 4) {
    if (score > 270) toLevel5(*this);
  }
}
