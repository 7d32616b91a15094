/*
 * Tests how Form2's tick moves the player from level to level by score. It covers where the
 * thresholds lie, the messages shown, and the background, cloud layout, speeds and credits each
 * change leaves. LevelTest::at starts a calm field at a chosen level, score and caption. The tick
 * then runs with the scripted message box, whose whileOpen hook lets a test look at the field, or
 * move time on, while a message is open. Seen and cloudsOf gather what the player sees into values
 * that compare whole and print on failure.
 */
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "forms/text.h"
#include "game/calm_field.h"
#include "play/pictures.h"

namespace {

using forms::Variant;
using Layout = std::array<std::array<float, 2>, 8>;

// Keyed by the level being entered; .at in messagesOf throws on a level with no message, which
// fails the test.
const std::map<int, std::string> levelMessage{
    {2, "Вот ещё одна частность - чем больше облака падают, тем меньше у тебя очков, чем меньше у "
        "тебя очков, тем больше у тебя трасутся руки, чем больше у тебя трясутся руки, тем больше "
        "облака падают..."},
    {3, "Удар облака о 'потолок' прибавляет гораздо больше энергии, чем пустое плавное "
        "курсирование вверх-вниз. Чем сильнее удар, тем больше очков."},
    {4, "Неожиданный ветерок, как ты уже заметил, может разрушить все планы на беззаботную жизнь! "
        "Тем более с твоей грелкой что-то случилось..."},
    {5, "Я думаю, тебя уже задолбало... Хватит на сегодня. Получи новую грелку и иди с Богом."},
};

std::vector<std::string> messagesOf(const std::vector<int>& levels) {
  std::vector<std::string> texts;
  for (int level : levels) texts.push_back(levelMessage.at(level));
  return texts;
}

// The eight clouds' Left and Top after a change: clusterLayout is checked for the changes to
// levels 2 and 4, level3Layout for 3, finalLayout for 5.
const Layout clusterLayout{{{4320, 1800}, {4320, 1320}, {4920, 2640}, {4680, 2880},
                            {3720, 2640}, {4320, 3000}, {4320, 3240}, {3960, 2880}}};
const Layout level3Layout{{{3240, 1920}, {3600, 2160}, {4320, 2160}, {4680, 1920},
                           {3600, 2640}, {3960, 2400}, {4320, 2640}, {3960, 2880}}};
const Layout finalLayout{{{3870, 6203}, {2840, 7105}, {1840, 110}, {7840, 3115},
                          {3840, 2120}, {7340, 1120}, {8840, 3120}, {1840, 7120}}};

Layout cloudsOf(const Form2& g) {
  Layout at{};
  for (int i = 0; i < 8; ++i) at[i] = {g.Command2[i].Left, g.Command2[i].Top};
  return at;
}

// What the player sees of a level change, and the speeds it leaves (cloud 0 stands for all).
struct Seen {
  double level;
  std::string name, background;
  std::array<float, 2> cloud0;
  double rise0;
  int drift0;
  float score;
  bool credits;
  // The defaulted comparison checks every field, and the printer makes a failing EXPECT_EQ show
  // both sides in full.
  friend bool operator==(const Seen&, const Seen&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "level " << s.level << " \"" << s.name << "\" " << s.background << " cloud0 ("
              << s.cloud0[0] << ", " << s.cloud0[1] << ") rise " << s.rise0 << " drift "
              << s.drift0 << " score " << s.score << " credits " << s.credits;
  }
};

Seen seen(const Form2& g) {
  return {g.level.number(),
          g.Label3.Caption,
          g.Picture,
          {g.Command2[0].Left, g.Command2[0].Top},
          g.riseSpeed[0].number(),
          g.driftSpeed[0],
          g.score,
          static_cast<bool>(g.Timer4.Enabled)};
}

class LevelTest : public CalmFieldTest {
 protected:
  // A calm field at the given level and score, about to tick.
  Form2& at(Variant level, float score, const std::string& name) {
    Form2& g = calm();
    g.level = level;
    g.score = score;
    g.Label3.Caption = name;
    // Timer4 starts off, so credits running afterwards can only come from the level change.
    g.Timer1.Enabled = true;
    g.Timer4.Enabled = false;
    return g;
  }
};

TEST_F(LevelTest, TheScoreCarriesThePlayerThroughTheLevels) {
  struct Case {
    const char* what;
    Variant level;
    float score;
    const char* name;
    double levelAfter;
    std::vector<int> messages;
    float scoreAfter;
  };
  // Each change happens only when the score is strictly above the level's mark: 100 at level 1,
  // 150 at 2, 200 at 3, 270 at 4. For example, 300 at level 1 goes to level 2 and comes down to
  // 100. 250 at level 2 passes 150 and then 200 in the same tick, ending at 4. The caption
  // "Песочница" alone keeps level 1 from changing, a text level is read as its number, and a
  // negative score makes no change.
  const Case cases[] = {
      {"exactly 100 at level 1", 1, 100, "Уровень 1", 1, {}, 100},
      {"above 100 at level 1", 1, 100.01f, "Уровень 1", 2, {2}, 100},
      {"300 at level 1 comes down to 100", 1, 300, "Уровень 1", 2, {2}, 100},
      {"exactly 150 at level 2", 2, 150, "Уровень 2", 2, {}, 150},
      {"above 150 at level 2", 2, 150.01f, "Уровень 2", 3, {3}, 150.01f},
      {"above 200 at level 2: two changes", 2, 250, "Уровень 2", 4, {3, 4}, 250},
      {"exactly 200 at level 3", 3, 200, "Уровень 3", 3, {}, 200},
      {"above 270 at level 3: one change", 3, 300, "Уровень 3", 4, {4}, 300},
      {"exactly 270 at level 4", 4, 270, "Уровень 4", 4, {}, 270},
      {"above 270 at level 4", 4, 270.01f, "Уровень 4", 5, {5}, 270.01f},
      {"level 5 is the last", 5, 100000, "Конец", 5, {}, 100000},
      {"the sandbox", Form2::sandboxLevel, 100000, "Песочница", Form2::sandboxLevel, {}, 100000},
      {"the sandbox before its level is set", 1, 100000, "Песочница", 1, {}, 100000},
      {"a loaded level counts as its number", Variant::text(" 3 "), 250, "Уровень 3", 4, {4}, 250},
      {"a loaded level 1", Variant::text("1"), 120, "Первый уровень", 2, {2}, 100},
      {"a loss takes the place of a change", 1, -5, "Уровень 1", 1, {}, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form2& g = at(c.level, c.score, c.name);
    messages.shown.clear();
    tick();
    EXPECT_EQ(g.level.number(), c.levelAfter);
    // A change stores the new level as a number even when it was loaded as text.
    if (c.levelAfter != c.level.number()) {
      EXPECT_FALSE(g.level.isText());
    }
    EXPECT_EQ(messages.texts(), messagesOf(c.messages));
    EXPECT_EQ(g.score, c.scoreAfter);
  }
  // Every message shown in all the cases carries the same title.
  for (const auto& shown : messages.shown) EXPECT_EQ(shown.title, "Vaskolim");
}

// Each change in its own order of steps: what has happened when its message shows, and after.
TEST_F(LevelTest, EachChangeSetsTheFieldForItsLevel) {
  struct Case {
    int from;
    float score;
    const char* name;
    Seen atMessage, after;
    const Layout& layout;
  };
  const float parked[2] = {parkedLeft + 3, parkedTop};  // a drift of 5 decays to 3
  const std::string galaxy = pictures::Galaxy, sunset = pictures::Sunset,
                    praetorians = pictures::Praetorians;
  // The change from 1 sets the background and rise before its message, then lays out the clouds
  // and cuts the score to 100 after it. The changes from 2 and 3 finish everything before their
  // message. The change from 4 shows its message with the level, caption and background untouched
  // and the drift decayed to 3. After it the level is 5, the rise 1000 and the credits running.
  const Case cases[] = {
      {1, 120, "Уровень 1",
       {2, "Уровень 2", sunset, {parked[0], parked[1]}, -400, 0, 120, false},
       {2, "Уровень 2", sunset, clusterLayout[0], -400, 0, 100, false}, clusterLayout},
      {2, 160, "Уровень 2",
       {3, "Уровень 3", galaxy, level3Layout[0], 1, 0, 160, false},
       {3, "Уровень 3", galaxy, level3Layout[0], 1, 0, 160, false}, level3Layout},
      {3, 210, "Уровень 3",
       {4, "Уровень 4", praetorians, clusterLayout[0], 0, 0, 210, false},
       {4, "Уровень 4", praetorians, clusterLayout[0], 0, 0, 210, false}, clusterLayout},
      {4, 280, "Уровень 4",
       {4, "Уровень 4", galaxy, {parked[0], parked[1]}, 0, 3, 280, false},
       {5, "Конец", galaxy, finalLayout[0], 1000, 0, 280, true}, finalLayout},
  };
  Form2* game = nullptr;
  Seen shown{};
  // The hook reads through the pointer, which each case sets to its own field before the tick.
  messages.whileOpen = [&](const std::string&) { shown = seen(*game); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Form2& g = at(c.from, c.score, c.name);
    game = &g;
    g.Picture = pictures::Galaxy;
    g.creditStep = 7;
    // A drift of 5 on every cloud makes the zero drift checked below a proof that the change reset
    // it.
    for (auto& drift : g.driftSpeed) drift = 5;
    tick();
    EXPECT_EQ(shown, c.atMessage);
    EXPECT_EQ(seen(g), c.after);
    EXPECT_EQ(cloudsOf(g), c.layout);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(g.riseSpeed[i], c.after.rise0);
      EXPECT_EQ(g.driftSpeed[i], 0);
    }
    EXPECT_EQ(g.Label1.Caption, forms::formatSingle(c.after.score));
    // creditStep started at 7, so the change keeps it rather than restarting it.
    EXPECT_EQ(g.creditStep, 7);  // the credits go on from where they stopped
  }
}

TEST_F(LevelTest, TwoChangesInOneTickEndAtLevelFourAndTheFifthWaitsForTheNextTick) {
  Form2& g = at(2, 300, "Уровень 2");
  g.Picture = pictures::Galaxy;
  // At 300 the tick goes from 2 through 3 to 4, and the state is level 4's alone, with no trace of
  // level 3's layout.
  tick();
  EXPECT_EQ(messages.texts(), messagesOf({3, 4}));
  EXPECT_EQ(g.level, 4);
  EXPECT_EQ(g.Label3.Caption, "Уровень 4");
  EXPECT_EQ(g.Picture, pictures::Praetorians);
  EXPECT_EQ(cloudsOf(g), clusterLayout);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(g.riseSpeed[i], 1);
    EXPECT_EQ(g.driftSpeed[i], 0);
  }
  // Although 300 is above 270, the change to 5 happens only on this second tick.
  tick();
  EXPECT_EQ(messages.texts(), messagesOf({3, 4, 5}));
  EXPECT_EQ(g.level, 5);
}

// While the player reads a level message, time goes by but no tick runs: the change is made
// once and its message shows once.
TEST_F(LevelTest, TheTickWaitsWhileALevelMessageIsOpen) {
  Form2& g = at(4, 280, "Уровень 4");
  float planeWhileOpen = 0;
  messages.whileOpen = [&](const std::string&) {
    const float plane = g.Samolot.Left;
    // Five seconds of virtual time pass while the message is open; a tick running then would move
    // the plane.
    scheduler.advance(5000);
    planeWhileOpen = g.Samolot.Left - plane;
  };
  tick();
  EXPECT_EQ(planeWhileOpen, 0);
  // Five more ticks add no second message, so the change to 5 was made once.
  tick(5);
  EXPECT_EQ(messages.texts(), messagesOf({5}));
  EXPECT_EQ(g.level, 5);
}

// The scattered clouds of the last layout: up by 999 each, two off the ceiling, none counted
// at the ground, and one flickering from side to side out of sight.
TEST_F(LevelTest, TheFirstTickAtTheEndSendsTheCloudsFlyingUp) {
  Form2& g = at(4, 280, "Уровень 4");
  tick();
  ASSERT_EQ(g.level, 5);
  g.Command1.Left = 20000;  // out of the way, so that only the clouds' own flight counts
  const float before = g.score;
  // After the first tick at level 5, every cloud has risen 999. Clouds 2 and 5 struck the ceiling,
  // were put at 240 and had their rise turned to -999. Cloud 6 was put at -480.
  tick();

  const Layout expected{{{3870, 6203 - 999}, {2840, 7105 - 999}, {1840, 240}, {7840, 3115 - 999},
                         {3840, 2120 - 999}, {7340, 240}, {-480, 3120 - 999}, {1840, 7120 - 999}}};
  EXPECT_EQ(cloudsOf(g), expected);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g.riseSpeed[i], i == 2 || i == 5 ? -999 : 999) << i;
  // Each ceiling strike adds 999/390, about 2.56. Both additions are cast to float, as a float
  // score takes them one at a time.
  EXPECT_EQ(g.score, static_cast<float>(static_cast<float>(before + 999 / 390.0) + 999 / 390.0));

  tick();
  // Cloud 6 goes to 8505 on one tick and back to -480 on the next.
  EXPECT_EQ(g.Command2[6].Left, 8505);
  tick();
  EXPECT_EQ(g.Command2[6].Left, -480);
}

}  // namespace
