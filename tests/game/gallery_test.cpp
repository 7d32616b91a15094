/*
 * Tests the gallery window that the game's menu opens: every picture control in it sets the game
 * field's background, the window stays up after a pick, and closing it keeps the pick. The fixture
 * opens the gallery through the menu, and every click and field change runs inside act. Reopening
 * from the menu while the window is shown returns the same window and restarts the game's timers.
 */
#include "windows/gallery.h"

#include <string>

#include "game/support.h"
#include "play/pictures.h"

namespace {

class GalleryTest : public GameTest {
 protected:
  // The player opens the menu and chooses "Галерея".
  Form1& openGallery() {
    // Choosing the menu entry is what creates the window, so program.gallery() is only read after
    // it.
    choose(game().Picturies);
    return *program.gallery();
  }
  void click(forms::Control& control) {
    act([&] { control.Click(); });
  }
};

TEST_F(GalleryTest, EachPictureBecomesTheBackgroundAndTheGalleryStaysOpen) {
  struct Case {
    std::string name;
    int index;
    const char* picture;
    std::string tooltip;
  };
  // Name and index together pick one control; the tooltip and picture are what that control must
  // carry.
  const Case cases[] = {
      {"Barvinok", -1, pictures::Galaxy, "Galaxy"},
      {"Image3", 0, pictures::Sunset, "Закат"},
      {"Image1", 10, pictures::Praetorians, "Praetorians"},
      {"Image1", 11, pictures::Landscape, "Русские пейзажи"},
  };
  Form1& gallery = openGallery();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + "(" + std::to_string(c.index) + ")");
    forms::Control* control = nullptr;
    for (forms::Control* each : gallery.controls)
      if (each->Name == c.name && each->Index == c.index) control = each;
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->ToolTipText, c.tooltip);
    EXPECT_TRUE(control->Stretch);
    // Clearing the background first means the check after the click proves this click set it, not
    // an earlier case.
    act([&] { game().Picture.clear(); });
    click(*control);
    EXPECT_EQ(game().Picture, c.picture);
    EXPECT_EQ(program.gallery(), &gallery);
    EXPECT_TRUE(gallery.Visible);
  }
}

// Both calls go to the same handler, so only the index argument decides between the two pictures.
TEST_F(GalleryTest, TheArrayClickPicksTheMemberItsIndexNames) {
  Form1& gallery = openGallery();
  act([&] { gallery.Image1_Click(11); });
  EXPECT_EQ(game().Picture, pictures::Landscape);
  act([&] { gallery.Image1_Click(10); });
  EXPECT_EQ(game().Picture, pictures::Praetorians);
}

TEST_F(GalleryTest, TheBareStripLeavesTheFieldBlackUntilTheNextPick) {
  Form1& gallery = openGallery();
  // The strip right of the pictures takes no control: a click there is the window's own.
  EXPECT_EQ(gallery.controlAt(2300, 100), nullptr);
  // Both corners of the bare strip miss every control, so a click there reaches the window's own
  // handler.
  EXPECT_EQ(gallery.controlAt(2549, 1600), nullptr);
  act([&] { gallery.Click(); });
  EXPECT_EQ(game().Picture, "");
  EXPECT_EQ(game().BackColor, forms::Black);
  // A later pick still works after the window's own click.
  click(gallery.Image3.at(0));
  EXPECT_EQ(game().Picture, pictures::Sunset);
}

TEST_F(GalleryTest, ClosingKeepsThePickedBackground) {
  struct Case {
    const char* way;
    std::function<void(Form1&)> close;
  };
  const Case cases[] = {
      {"OK", [](Form1& g) { g.Command1.Click(); }},
      {"close box", [](Form1& g) { g.CloseBox(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    // Each case opens a fresh gallery, since the previous case closed its window.
    Form1& gallery = openGallery();
    click(gallery.Image1.at(11));
    act([&] { c.close(gallery); });
    EXPECT_EQ(program.gallery(), nullptr);
    EXPECT_EQ(game().Picture, pictures::Landscape);
    // A second after closing, the background is still the pick, so nothing set later undoes it.
    advance(1000);
    EXPECT_EQ(game().Picture, pictures::Landscape);
  }
}

TEST_F(GalleryTest, GalleryWhileShownResumesPlayAndOpensNoSecondWindow) {
  EXPECT_EQ(program.gallery(), nullptr);
  Form1& gallery = openGallery();
  choose(game().Picturies);
  EXPECT_EQ(program.gallery(), &gallery);
  EXPECT_TRUE(game().Timer1.Enabled);
  EXPECT_TRUE(game().Timer2.Enabled);
}

}  // namespace
