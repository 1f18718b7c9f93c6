#pragma once

#include <filesystem>
#include <iosfwd>

namespace vd {

class TForm1;
class HeadlessPlatform;

// Shows every page of the title in turn and saves the composed window of each as
// NNN-PAGENAME.png in `outDir`, printing one line per page (and the message boxes a page
// raised). Returns the process exit status.
int renderAllPages(TForm1& form, HeadlessPlatform& platform, const std::filesystem::path& outDir,
                   std::ostream& out);

// The file name of a page's picture: the number in three digits, "-", the page's name made safe
// for a file name.
std::string pageFileName(int pageNumber, const std::string& pageNameCp1250);

}  // namespace vd
