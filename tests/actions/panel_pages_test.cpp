/*
 * Tests panelon and paneloff, which build another page's lines into the current page and take them
 * out again. When the page is opened, the lines after its panel line get the panel as parent and
 * the panel is shown. Closing hides the panel at once and leaves the freeing of the built objects
 * to the next Timer1 tick. panelPageObject finds a line of the "okno" page with findElementLine
 * and maps its record slots to the object built for it, or null once it is freed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/lookup.h"
#include "document/taplikace.h"
#include "page/page_switching.h"
#include "page/tstrana.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;

// In the page "Okno", "before" comes ahead of the panel line and so stays on the window; inside,
// label and film follow it and belong to the panel.
constexpr const char* panelTitle =
    "<page pagename=\"one\">\n"
    "<img src=\"media/p.bmp\" name=\"a\" pozice=\"10,100\">\n"
    "</page>\n"
    "<page pagename=\"Okno\">\n"
    "<img src=\"media/p.bmp\" name=\"before\" pozice=\"300,300\">\n"
    "<panel name=\"pan\" pozice=\"200,200\" velikost=\"100,100\" color=\"#0000ff\">\n"
    "<img src=\"media/p.bmp\" name=\"inside\" pozice=\"5,5\">\n"
    "<text name=\"label\" pozice=\"5,40\" velikost=\"50,20\" obsah=\"x\">\n"
    "<flash name=\"film\" src=\"media/none.swf\" pozice=\"0,0\" velikost=\"10,10\">\n"
    "</page>\n"
    "<page pagename=\"big\">\n"
    "<img src=\"media/p.bmp\" name=\"b1\" pozice=\"10,100\">\n"
    "<img src=\"media/p.bmp\" name=\"b2\" pozice=\"40,100\">\n"
    "<img src=\"media/p.bmp\" name=\"b3\" pozice=\"70,100\">\n"
    "</page>\n";

class PanelPages : public ::testing::Test {
 protected:
  void SetUp() override { p.start(); }

  Tstrana& page() { return *p.form().page; }
  // The object built from the panel page's line with that name.
  Control* panelPageObject(const char* name) {
    Taplikace& doc = *p.form().document;
    // The page name is given in lower case. The search starts from the document's first line.
    const int line = findElementLine(doc, searchText("name", name), "okno", 0);
    const ElementRecord& record = doc.record(line);
    // Flash lines have their own index space, so they are looked up among the page's flash players
    // instead of by element kind.
    if (doc.attributes(line)[0] == "<flash") {
      return page().flashPlayer(record.get(slot::objectIndex));
    }
    return page().objectOfKind(record.get(slot::elementKind), record.get(slot::objectIndex));
  }
  // Null when the line's object does not exist or is not a Panel.
  Panel* panel() { return dynamic_cast<Panel*>(panelPageObject("pan")); }

  ActionPlayer p{panelTitle};
};

TEST_F(PanelPages, OpeningBuildsThePageIntoTheCurrentOneAndShowsItsPanel) {
  // The page name matches without regard to case, and openPanels records it in lower case.
  p.run("panelon-OKNO");
  EXPECT_EQ(page().openPanels, std::vector<std::string>{"okno"});
  ASSERT_NE(panel(), nullptr);
  EXPECT_TRUE(panel()->visible());  // although its line does not say visible="yes"
  EXPECT_EQ(panelPageObject("before")->parent(), &p.form().window);
  EXPECT_EQ(panelPageObject("inside")->parent(), panel());
  EXPECT_EQ(panelPageObject("label")->parent(), panel());
  // Opening a panel page does not change the current page number.
  EXPECT_EQ(p.form().document->currentPage, 1);

  p.run("offobr-inside");  // the by-name commands search the current page's lines only
  EXPECT_TRUE(panelPageObject("inside")->visible());
}

TEST_F(PanelPages, AnOpenPanelPageIsNotBuiltAgain) {
  p.run("panelon-okno");
  // A second panelon for an open page adds no pictures.
  const std::size_t pictures = page().pictures.size();
  p.run("panelon-okno");
  EXPECT_EQ(page().pictures.size(), pictures);
}

TEST_F(PanelPages, ClosingHidesThePanelAndFreesItsObjectsOnTheTick) {
  p.run("panelon-okno");
  Control* film = panelPageObject("film");
  ASSERT_NE(film, nullptr);
  p.run("paneloff-Okno");
  EXPECT_FALSE(panel()->visible());
  // Closing only hides: the objects still exist until Timer1 ticks.
  EXPECT_NE(panelPageObject("inside"), nullptr);
  EXPECT_TRUE(p.form().Timer1.enabled());

  p.platform().advance(1);
  for (const char* name : {"before", "pan", "inside", "label"}) {
    EXPECT_EQ(panelPageObject(name), nullptr) << name;
  }
  // Freeing the panel page leaves its Flash players in place.
  EXPECT_EQ(panelPageObject("film"), film);  // Flash movies stay until the page is left
  EXPECT_TRUE(page().openPanels.empty());
  // Page one's own picture survives the freeing.
  EXPECT_TRUE(p.visible("a"));
  EXPECT_FALSE(p.form().Timer1.enabled());
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(PanelPages, APanelPageClosedAndOpenedAgainIsBuiltAnew) {
  p.run("panelon-okno");
  const std::size_t pictures = page().pictures.size();
  p.run("paneloff-okno");
  p.platform().advance(1);
  p.run("panelon-okno");
  // Reopening after the freeing builds "before" and "inside" again as two new pictures.
  EXPECT_EQ(page().pictures.size(), pictures + 2);
  ASSERT_NE(panel(), nullptr);
  EXPECT_TRUE(panel()->visible());
}

TEST_F(PanelPages, UnknownOrClosedPanelPagesAreIgnored) {
  // Opening an unknown page, or closing one that is not open, starts no timer and reports nothing.
  p.run("panelon-nikde");
  p.run("paneloff-okno");
  p.run("paneloff-nikde");
  EXPECT_TRUE(page().openPanels.empty());
  EXPECT_FALSE(p.form().Timer1.enabled());
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(PanelPages, ClosingAHalfBuiltPanelPageFreesNothingOfTheCurrentPage) {
  p.run("panelon-okno");  // "inside" becomes picture 2 of page one
  Taplikace& doc = *p.form().document;
  const int before = findElementLine(doc, searchText("name", "before"), "okno", 0);
  // Pointing "before" at a missing file makes the next build fail on the panel page's first line.
  setAttribute(doc.attributes(before), "src", "media/chybi.bmp");
  // On page "big", index 2 is b3, so a freeing that used inside's stale record would remove a
  // picture of this page.
  showPage(p.form(), "big", 0);
  p.run("panelon-okno");  // fails on its first line: "inside" keeps its old index 2
  ASSERT_EQ(p.messages().size(), 1u);

  p.run("paneloff-okno");
  p.platform().advance(1);
  // The failed build leaves nothing of the current page marked for freeing, so all three pictures
  // stay.
  for (const char* name : {"b1", "b2", "b3"}) EXPECT_TRUE(p.visible(name)) << name;
  EXPECT_TRUE(page().openPanels.empty());
}

}  // namespace
}  // namespace vd
