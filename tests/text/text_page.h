#pragma once

#include <gtest/gtest.h>

#include <string>

#include "document/element_record.h"
#include "document/taplikace.h"
#include "page/tstrana.h"
#include "tests/support/fixture_title.h"

namespace vd::testing {

// A fixture title whose page 1 is made of the given lines (line 0 is the page line, so the
// first given line is line 1).
class TextPage : public ::testing::Test {
 protected:
  void show(const std::string& lines) {
    title.writeDocument("<page pagename=\"p\">\n" + lines + "\n</page>\n");
    player.start();
  }
  void showWithoutErrors(const std::string& lines) {
    show(lines);
    ASSERT_TRUE(player.platform.messages.empty()) << player.platform.messages.front();
  }

  TForm1& form() { return player.form; }
  ElementRecord& record(int line) { return player.form.document->record(line); }
  int objectIndex(int line) { return record(line).get(slot::objectIndex); }
  LabelControl& label(int line) {
    LabelControl* label = player.form.page->label(objectIndex(line));
    EXPECT_NE(label, nullptr) << "line " << line << " built no text label";
    return *label;
  }

  FixtureTitle title;
  FixturePlayer player{title.dir()};
};

}  // namespace vd::testing
