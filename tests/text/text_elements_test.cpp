/*
 * Checks what each kind of page line builds: labels for text, justified labels for textjst,
 * panels, Flash movies and a start action. Each test passes page lines to showWithoutErrors, or to
 * show when an error is expected. It then reads results back by 1-based line number through
 * objectIndex, record and label. The cases fix rules such as visible being compared
 * case-sensitively, parent lookup by panel name with a fallback to the window, and the last flash
 * line naming a timer deciding Timer3. A failing line stops the build after one message.
 */
#include <gtest/gtest.h>

#include <string>

#include "page/element_builder.h"
#include "page/jst_label.h"
#include "movie/flash_player.h"
#include "tests/text/text_page.h"

namespace vd {
namespace {

using testing::TextPage;

constexpr Colour red = rgb(255, 0, 0);

TEST_F(TextPage, ATextRecordsItsLabelAndIsShownUnlessVisibleIsNo) {
  showWithoutErrors(
      "<text obsah=\"a\">\n"
      "<text obsah=\"b\" visible=\"no\" enabled=\"no\">\n"
      "<text obsah=\"c\" visible=\"No\" promena=\"14,7\">");
  for (int line = 1; line <= 3; ++line) {
    // Labels are counted in order, so line n gets object index n - 1, while the tag holds the line
    // number.
    EXPECT_EQ(objectIndex(line), line - 1);
    EXPECT_EQ(record(line).get(slot::elementKind), kind::label);
    EXPECT_EQ(label(line).tag, line);
    EXPECT_EQ(label(line).parent(), &form().window);
  }
  EXPECT_TRUE(label(1).visible());
  EXPECT_TRUE(label(1).enabled());
  EXPECT_FALSE(label(2).visible());
  EXPECT_FALSE(label(2).enabled());
  // "No" does not match "no", so the third label stays visible.
  EXPECT_TRUE(label(3).visible());
  // The second number of promena ends up in the druh slot.
  EXPECT_EQ(record(3).get(slot::druh), 7);
}

TEST_F(TextPage, AJustifiedTextRecordsItsLabel) {
  showWithoutErrors(
      "<text obsah=\"a\">\n"
      "<textjst obsah=\"b\" velikost=\"100,40\">\n"
      "<textjst obsah=\"c\" visible=\"no\" enabled=\"no\">");
  // Justified labels are counted separately: the first textjst gets index 0 even though a text
  // line comes before it.
  EXPECT_EQ(objectIndex(2), 0);
  EXPECT_EQ(record(2).get(slot::elementKind), kind::justifiedLabel);
  TJstLabel* shown = form().page->justifiedLabel(objectIndex(2));
  TJstLabel* hidden = form().page->justifiedLabel(objectIndex(3));
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(shown->tag, 2);
  EXPECT_EQ(shown->caption(), "b");
  EXPECT_TRUE(shown->visible());
  EXPECT_FALSE(hidden->visible());
  EXPECT_FALSE(hidden->enabled());
}

TEST_F(TextPage, AJustifiedTextWithoutSizeStartsAsWideAsANewLabel) {
  showWithoutErrors("<textjst obsah=\"Les a louka u řeky\" pozice=\"10,20\">");
  TJstLabel* label = form().page->justifiedLabel(objectIndex(1));
  ASSERT_NE(label, nullptr);
  // Without velikost the label starts 65 pixels wide (10 + 65 = 75), and only its height follows
  // the text.
  EXPECT_EQ(label->bounds(), (Rect{10, 20, 75, 20 + label->height()}));
  const int lineHeight = textExtent(label->font(), "Wg").height;
  // Allowing two to four lines leaves room for font metrics while still proving the text wrapped.
  EXPECT_GE(label->height(), 2 * lineHeight);  // wrapped at 65 pixels, word by word
  EXPECT_LE(label->height(), 4 * lineHeight);
}

TEST_F(TextPage, ATextNamingAPanelLiesInsideIt) {
  showWithoutErrors(
      "<panel name=\"ramec\" pozice=\"100,100\" velikost=\"200,200\" visible=\"yes\">\n"
      "<text obsah=\"uvnitr\" parent=\"ramec\">\n"
      "<text obsah=\"venku\" parent=\"nikde\">");
  EXPECT_EQ(label(2).parent(), form().page->panel(objectIndex(1)));
  // An unknown parent name falls back to the window and does not stop the build.
  EXPECT_EQ(label(3).parent(), &form().window);
}

TEST_F(TextPage, ATextBuiltForAContainerGoesIntoIt) {
  showWithoutErrors(
      "<panel pozice=\"100,100\" velikost=\"200,200\" visible=\"yes\">\n"
      "<text obsah=\"a\">\n"
      "<textjst obsah=\"b\">");
  Panel* panel = form().page->panel(objectIndex(1));
  // An explicit container passed to buildElement overrides the parent chosen during the page
  // build.
  buildElement(form(), 2, panel);
  buildElement(form(), 3, panel);
  EXPECT_EQ(label(2).parent(), panel);
  EXPECT_EQ(form().page->justifiedLabel(objectIndex(3))->parent(), panel);
}

struct PanelCase {
  const char* attributes;
  bool visible;
  Colour colour;
};

// Lets gtest show the attribute text in failure output instead of raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.attributes;
}

class PanelElement : public TextPage, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelElement, IsShownOnlyForYesAndTakesItsColour) {
  showWithoutErrors(std::string("<panel pozice=\"10,20\" velikost=\"30,40\" ") +
                    GetParam().attributes + ">");
  Panel* panel = form().page->panel(objectIndex(1));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(record(1).get(slot::elementKind), kind::panel);
  EXPECT_EQ(panel->tag, 1);
  EXPECT_EQ(panel->bounds(), (Rect{10, 20, 40, 60}));
  EXPECT_EQ(panel->visible(), GetParam().visible);
  EXPECT_EQ(panel->colour, GetParam().colour);
}

// Only the exact "yes" shows a panel. "#ff0000", "$0000ff" and the decimal 255 all give red, while
// a colour name keeps the default face.
INSTANTIATE_TEST_SUITE_P(Cases, PanelElement,
                         ::testing::Values(PanelCase{"", false, colours::buttonFace},
                                           PanelCase{"visible=\"yes\"", true, colours::buttonFace},
                                           PanelCase{"visible=\"Yes\"", false, colours::buttonFace},
                                           PanelCase{"color=\"#ff0000\"", false, red},
                                           PanelCase{"color=\"$0000ff\"", false, red},
                                           PanelCase{"color=\"255\"", false, red},
                                           PanelCase{"color=\"cervena\"", false,
                                                     colours::buttonFace}));

TEST_F(TextPage, AFlashMovieIsPlacedAndLoadedFromTheProgramDirectory) {
  // The file is stored as Film.swf but the lines ask for MEDIA\film.swf and media/film.swf. The
  // lookup therefore has to accept backslashes and a different case, and give back the name as
  // stored on disk.
  title.writeFile("media/Film.swf", "not really a movie");
  showWithoutErrors(
      "<flash src=\"MEDIA\\film.swf\" pozice=\"10,20\" velikost=\"300,200\" play=\"yes\">\n"
      "<flash src=\"media/film.swf\" visible=\"no\">");
  FlashPlayer* movie = form().page->flashPlayer(objectIndex(1));
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->tag, 1);
  // A movie records element kind 0, not one of the label kinds.
  EXPECT_EQ(record(1).get(slot::elementKind), 0);
  // velikost 300,200 at 10,20 gives the right and bottom edges 310 and 220.
  EXPECT_EQ(movie->bounds(), (Rect{10, 20, 310, 220}));
  EXPECT_EQ(movie->movie(), (title.dir() / "media" / "Film.swf").string());
  EXPECT_TRUE(movie->visible());
  EXPECT_TRUE(movie->playing());
  FlashPlayer* hidden = form().page->flashPlayer(objectIndex(2));
  EXPECT_FALSE(hidden->visible());
  EXPECT_FALSE(hidden->playing());
}

TEST_F(TextPage, TheLastFlashLineNamingATimerSetsTimer3) {
  showWithoutErrors(
      "<flash src=\"a.swf\" timer=\"animace1\">\n"
      "<flash src=\"b.swf\" timer=\"wait\">\n"
      "<flash src=\"c.swf\">");
  // The third line names no timer and changes nothing, so the second line's "wait" decides: a 25
  // ms interval and the Timer3Wait handler.
  EXPECT_TRUE(form().Timer3.enabled());
  EXPECT_EQ(form().Timer3.interval(), 25);
  EXPECT_EQ(form().Timer3.handlerName(), "Timer3Wait");
  EXPECT_EQ(form().Timer3.tag, 1);  // the second movie's index
}

TEST_F(TextPage, Animace2TimesTheCaptionsEvery750Milliseconds) {
  showWithoutErrors("<flash src=\"a.swf\" timer=\"animace2\">");
  EXPECT_TRUE(form().Timer3.enabled());
  EXPECT_EQ(form().Timer3.interval(), 750);
  EXPECT_EQ(form().Timer3.handlerName(), "Animace2");
}

TEST_F(TextPage, AFrameThatIsNoIntegerStopsThePageBuild) {
  show(
      "<flash src=\"a.swf\" frame=\"12a\">\n"
      "<text obsah=\"after\">");
  // The non-integer frame raises exactly one message. The second line is never built, and the
  // window stays enabled after the failure.
  EXPECT_EQ(player.platform.messages.size(), 1u);
  EXPECT_EQ(objectIndex(2), 0);  // never built
  EXPECT_TRUE(form().window.enabled());
}

TEST_F(TextPage, AStartActionSeesOnlyTheElementsAboveIt) {
  showWithoutErrors(
      "<text name=\"predtim\" obsah=\"a\" visible=\"no\">\n"
      "<spusti prikaz=\"onobr-predtim-potom\">\n"
      "<text name=\"potom\" obsah=\"b\" visible=\"no\">");
  // The start action line gets index -1. When it runs, only "predtim" exists, so "potom", built
  // later, keeps visible="no".
  EXPECT_EQ(objectIndex(2), -1);
  EXPECT_TRUE(label(1).visible());
  EXPECT_FALSE(label(3).visible());
}

}  // namespace
}  // namespace vd
