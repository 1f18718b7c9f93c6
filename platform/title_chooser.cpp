/*
 * Builds a modal Qt dialog that lists the setup's titles and turns a chosen line or a picked
 * folder into a result. Impl owns the dialog and its widgets. The constructor wires the buttons
 * and double clicks to openLine and chooseFolder, and both of these end in Impl::open. That
 * function asks setup.problemOf about the folder. It either shows the reason under the list or
 * stores the folder and accepts the dialog, which makes run return.
 */
#include "platform/title_chooser.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vd {
namespace {

QString qt(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

std::optional<std::string> askFolderWithDialog(QWidget* parent, const std::string& start) {
  // This uses Qt's own dialog. A cancel yields an empty string, which is reported as no folder.
  const QString folder = QFileDialog::getExistingDirectory(
      parent, QStringLiteral("Vyberte složku s titulem"), qt(start),
      QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (folder.isEmpty()) return std::nullopt;
  return folder.toStdString();
}

}  // namespace

struct TitleChooser::Impl {
  explicit Impl(TitleChooserSetup s) : setup(std::move(s)) {}

  // Opens the title in `folder` when it holds one; otherwise says why under the list.
  void open(const std::string& folder) {
    // The folder is remembered even when it is refused, so the next folder dialog starts there.
    lastFolder = folder;
    // Without problemOf, every folder counts as a title.
    const std::string problem = setup.problemOf ? setup.problemOf(folder) : std::string();
    message->setText(qt(problem));
    message->setVisible(!problem.empty());
    if (!problem.empty()) return;
    result = folder;
    dialog.accept();
  }

  TitleChooserSetup setup;
  // The dialog is declared before list and message, which are created as its children, so it
  // deletes them when it is destroyed.
  QDialog dialog;
  QListWidget* list = new QListWidget(&dialog);
  QLabel* message = new QLabel(&dialog);
  std::string lastFolder = QDir::homePath().toStdString();
  std::optional<std::string> result;
};

TitleChooser::TitleChooser(TitleChooserSetup setup)
    : impl_(std::make_unique<Impl>(std::move(setup))) {
  QDialog& dialog = impl_->dialog;
  dialog.setWindowTitle(QStringLiteral("Veridane - Výběr titulu"));
  dialog.resize(640, 440);

  auto* heading = new QLabel(QStringLiteral("Vyberte titul, který chcete přehrát:"), &dialog);
  QListWidget* list = impl_->list;
  list->setAlternatingRowColors(true);
  list->setSpacing(2);
  for (const TitleEntry& entry : impl_->setup.entries)
    list->addItem(qt(entry.name) + "\n" + qt(entry.folder));
  if (list->count() > 0) list->setCurrentRow(0);

  QLabel* message = impl_->message;
  message->setWordWrap(true);
  message->setStyleSheet(QStringLiteral("color: #a00000;"));
  message->setVisible(false);

  auto* open = new QPushButton(QStringLiteral("Otevřít"), &dialog);
  auto* folder = new QPushButton(QStringLiteral("Vybrat složku…"), &dialog);
  auto* quit = new QPushButton(QStringLiteral("Konec"), &dialog);
  open->setDefault(true);
  // With no entries there is nothing to open, because openLine would reject every row.
  open->setEnabled(list->count() > 0);
  QObject::connect(open, &QPushButton::clicked, [this] { openLine(impl_->list->currentRow()); });
  QObject::connect(list, &QListWidget::itemActivated,
                   [this](QListWidgetItem* item) { openLine(impl_->list->row(item)); });
  QObject::connect(folder, &QPushButton::clicked, [this] { chooseFolder(); });
  QObject::connect(quit, &QPushButton::clicked, &dialog, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(folder);
  buttons->addStretch();
  buttons->addWidget(open);
  buttons->addWidget(quit);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(heading);
  layout->addWidget(list, 1);
  layout->addWidget(message);
  layout->addLayout(buttons);
}

TitleChooser::~TitleChooser() = default;

std::optional<std::string> TitleChooser::run() {
  // The exec return code is not used. The result is set only by Impl::open, so Quit or closing the
  // window leaves it empty.
  impl_->dialog.exec();
  return impl_->result;
}

std::string TitleChooser::caption() const {
  return impl_->dialog.windowTitle().toStdString();
}

std::vector<std::string> TitleChooser::lines() const {
  std::vector<std::string> texts;
  for (int i = 0; i < impl_->list->count(); ++i)
    texts.push_back(impl_->list->item(i)->text().toStdString());
  return texts;
}

std::string TitleChooser::message() const {
  return impl_->message->text().toStdString();
}

void TitleChooser::openLine(int index) {
  const auto& entries = impl_->setup.entries;
  // This rejects out-of-range rows, including the -1 that currentRow gives when nothing is
  // selected.
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
  impl_->open(entries[static_cast<std::size_t>(index)].folder);
}

void TitleChooser::chooseFolder() {
  const auto ask = impl_->setup.askFolder;
  // The setup's askFolder, when given, replaces the Qt dialog.
  const auto folder =
      ask ? ask(impl_->lastFolder) : askFolderWithDialog(&impl_->dialog, impl_->lastFolder);
  if (folder) impl_->open(*folder);
}

std::optional<std::string> TitleChooser::chosen() const {
  return impl_->result;
}

}  // namespace vd
