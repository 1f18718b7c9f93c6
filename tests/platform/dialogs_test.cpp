// The toolkit's own dialogs as a live run shows them: in Czech, the save dialog opening in the
// user's documents folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <filesystem>

#include "platform/gui.h"
#include "platform/live_platform.h"
#include "tests/support/fixture_title.h"
#include "tests/support/scoped_variable.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using testing::FixtureTitle;
using testing::ScopedVariable;

class CzechDialogs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(GuiSession::loadCzechDialogs()); }
};

// The texts of the buttons of the dialog's button box, in order.
QStringList buttonTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons())
    texts << b->text().remove(u'&');
  return texts;
}

TEST_F(CzechDialogs, TheSaveDialogSpeaksCzech) {
  const auto dialog = makeSaveDialog({"*.pdf|*.pdf|*.*|*.*", 1, "pdf"}, nullptr);
  const QStringList texts = buttonTexts(*dialog);
  EXPECT_TRUE(texts.contains("Uložit")) << texts.join(", ").toStdString();
  EXPECT_TRUE(texts.contains("Zrušit")) << texts.join(", ").toStdString();
  EXPECT_EQ(dialog->nameFilters(), (QStringList{"*.pdf (*.pdf)", "*.* (*.*)"}));
  EXPECT_EQ(dialog->defaultSuffix(), "pdf");
}

TEST_F(CzechDialogs, TheMessageBoxesButtonSpeaksCzech) {
  const auto box = makeMessageBox("Soubor nelze otev\xF8\xED\x74.", nullptr);
  EXPECT_EQ(box->text(), "Soubor nelze otevřít.");
  const QStringList texts = buttonTexts(*box);
  ASSERT_EQ(texts.size(), 1);
  // The toolkit's Czech for its OK button.
  EXPECT_EQ(texts[0], QCoreApplication::translate("QPlatformTheme", "OK"));
}

TEST_F(CzechDialogs, TheSaveDialogOpensInTheUsersDocumentsFolder) {
  FixtureTitle home;
  const ScopedVariable homeVariable("HOME", home.dir().c_str());
  const ScopedVariable config("XDG_CONFIG_HOME", (home.dir() / "config").c_str());
  // The desktop names the documents folder in the user's own language.
  home.writeFile("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
  EXPECT_EQ(documentsFolder(), QDir::homePath()) << "not made yet: the home folder";
  fs::create_directories(home.dir() / "Dokumenty");
  const QString documents = QString::fromStdString((home.dir() / "Dokumenty").string());
  EXPECT_EQ(documentsFolder(), documents);
  EXPECT_EQ(makeSaveDialog({}, nullptr)->directory().absolutePath(), documents);
}

}  // namespace
}  // namespace vd
