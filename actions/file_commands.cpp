#include <filesystem>
#include <string>
#include <system_error>

#include "actions/action_call.h"
#include "actions/window_commands.h"
#include "media/file_names.h"
#include "page/form.h"
#include "platform/file_copy.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

// Whether `path` lies below `folder` (both made absolute, links followed).
bool liesBelow(const fs::path& path, const fs::path& folder) {
  std::error_code pathError, folderError;
  const fs::path real = fs::weakly_canonical(path, pathError);
  const fs::path root = fs::weakly_canonical(folder, folderError);
  if (pathError || folderError) return false;
  const fs::path relative = real.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "." && *relative.begin() != "..";
}

// The file of the title folder that `name` names. A name that leads out of the folder, also
// through a symbolic link, or that names the folder itself, is refused.
fs::path titleFile(const TForm1& form, const std::string& name) {
  fs::path path = resolveMediaPath(form.programDir, name);
  if (!liesBelow(path, form.programDir)) {
    throw PlayerError(utf8ToCp1250("Název souboru vede mimo adresář programu: ") +
                      messageFileName(name));
  }
  return path;
}

// Opens the target with the desktop while the viewer takes no clicks and the hourglass shows.
void openWithDesktop(TForm1& form, const std::string& target) {
  form.Panel1->setEnabled(false);
  form.window.cursor = Cursor::hourglass;
  form.platform.openWithShell(target);
  form.Panel1->setEnabled(true);
  form.window.cursor = Cursor::standard;
}

}  // namespace

void spusti(ActionCall& call) {
  openWithDesktop(call.form, "http://" + cp1250ToUtf8(call.argument(1)));
}

void spustifile(ActionCall& call) {
  openWithDesktop(call.form, titleFile(call.form, call.argument(1)).string());
}

void ulozfile(ActionCall& call) {
  TForm1& form = call.form;
  const fs::path source = titleFile(form, call.argument(1));
  const std::string failed = utf8ToCp1250("Soubor se bohužel nepodařilo zkopírovat.");
  // A file that is not there cannot be copied: the user is not asked where to put it.
  std::error_code error;
  if (!fs::is_regular_file(source, error)) {
    form.platform.messageBox(failed);
    return;
  }
  const auto target = form.platform.askSaveFileName({"*.pdf|*.pdf|*.*|*.*", 1, "pdf"});
  if (!target) return;
  if (!copyFileReplacing(source, fs::path(*target))) form.platform.messageBox(failed);
}

}  // namespace vd
