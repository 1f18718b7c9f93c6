/*
 * Sets up the main window. The constructor builds the window, its fixed controls and six timers
 * and installs the error handler. formCreate must follow: it resets the shared state, places the
 * window, creates the media store, page container and document in that order, then shows page 1.
 * reportError turns any exception into a Czech message and makes the player usable again.
 */
#include "page/form.h"

#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/form_handlers.h"
#include "page/jst_label.h"
#include "page/page_switching.h"
#include "page/tstrana.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;

void createFixedControls(TForm1& f) {
  Window& w = f.window;
  f.Image1 = w.create<PictureControl>();
  f.Image1->setBounds(0, 0, 105, 105);
  // A release over the bare background is a drop on line 0.
  f.Image1->onMouseUp = pressHandler(f, f.entry.drag.upName, f.entry.drag.up);

  f.Label1 = w.create<LabelControl>();
  f.Label1->setCaption("VYHODNOTIT");
  f.Label1->setFont(Font{"Arial", -20, FontStyle{.bold = true}, colours::black, 238});
  f.Label1->setTransparent(true);
  f.Label1->setBounds(8, 0, f.Label1->width(), f.Label1->height());
  f.Label1->hide();

  f.Panel1 = w.create<Panel>();
  f.Panel1->setBounds(248, 8, 185, 105);
  f.Panel1->colour = colours::white;
  f.Panel1->bevel = false;
  f.Panel1->cursor = Cursor::hand;
  f.Panel1->hint = utf8ToCp1250("Kliknutím zavřete");
  f.Panel1->showHint = true;
  f.Panel1->hide();

  f.Image2 = w.create<PictureControl>(f.Panel1.get());
  f.Image2->setBounds(0, 0, 89, 57);
  f.Image2->hint = f.Panel1->hint;
  f.Image2->showHint = true;

  f.Button1 = w.create<PushButton>();
  f.Button1->caption = "Stop";
  f.Button1->hide();
  f.Button2 = w.create<PushButton>();
  f.Button2->caption = "Play";
  f.Button2->hide();

  f.Edit1 = w.create<EditBox>();
  f.Edit1->setBounds(360, 0, 345, 21);
  f.Edit1->text = "0";
  f.Edit1->hide();

  f.JstLabel1 = w.create<TJstLabel>();
  f.JstLabel1->hide();
}

// Window left and top on a screen of the given size (integer division truncating toward zero).
Point windowPlacement(Size screen) {
  // On a 1280x1024 screen this gives (1280-1024)/2 = 128 and (1024-768)/2 = 128; a screen narrower
  // than 1024 gives a negative left.
  Point p{(screen.width - windowWidth) / 2, (screen.height - windowHeight) / 2};
  // On an 800x600 screen the top would be (600-768)/2 = -84, and it becomes 0.
  if (screen.height < 801) p.y = 0;
  return p;
}

}  // namespace

std::string errorMessage(const std::exception& error) {
  if (dynamic_cast<const PlayerError*>(&error)) return error.what();
  if (dynamic_cast<const std::bad_alloc*>(&error))
    return utf8ToCp1250("Na tuto činnost nestačí paměť počítače; byla přerušena.");
  return utf8ToCp1250("V přehrávači nastala vnitřní chyba; činnost byla přerušena.");
}

TForm1::TForm1(Platform& p, std::filesystem::path dir, const EntryPoints& entryPoints)
    : platform(p),
      entry(entryPoints),
      window(p),
      Timer1(p.scheduler(), "Timer1", 1),
      Timer2(p.scheduler(), "Timer2", 1),
      Timer3(p.scheduler(), "Timer3", 1000),
      Timer4(p.scheduler(), "Timer4", 1000),
      Timer5(p.scheduler(), "Timer5", 1),
      Timer6(p.scheduler(), "Timer6", 330),
      programDir(std::move(dir)) {
  window.caption = "Veridane - Tamsolen";
  window.colour = colours::silver;
  window.font = Font{"MS Sans Serif", -11, {}, colours::black, 1};
  window.setBounds(0, 0, windowWidth, windowHeight);
  createFixedControls(*this);
  // This is called without a null check, so the EntryPoints must set bindTimers; the drag routines
  // may stay null, because the handler helpers return no handler for them.
  entry.bindTimers(*this);
  // The handler captures this, and the destructor clears it so the platform no longer calls into a
  // destroyed form.
  platform.onError = [this](const std::exception& e) { reportError(e); };
}

TForm1::~TForm1() {
  platform.onError = nullptr;
}

void TForm1::formCreate() {
  showCoordinates = bestRelationsScore = stayOnTopDone = moveAll = 0;
  clickY = clickX = questionsTotal = questionsCorrect = 0;
  const Point place = windowPlacement(platform.screenSize());
  platform.randomize();
  window.setBounds(place.x, place.y, windowWidth, windowHeight);
  // Stretching Image1 over the whole window lets a release anywhere on the bare background reach
  // the drop handler.
  Image1->setBounds(0, 0, windowWidth, windowHeight);
  treeQuizQuestion = -1;
  gameFileLines.clear();
  gameTexts.clear();
  photoPanelNames.clear();
  photoNames.clear();
  // The document is created from the media store, so the store comes first; scramblingByHand only
  // takes effect when it is set before formCreate runs.
  media = std::make_unique<Tbuffik>(platform, programDir);
  if (scramblingByHand) media->titleScrambling = TitleScrambling::givenByHand(*scramblingByHand);
  page = std::make_unique<Tstrana>(window);
  document = std::make_unique<Taplikace>(*media, platform, titleDocumentName);
  // With fewer than two page names there is no page 1 to show next, so the start-up stops with a
  // PlayerError.
  if (document->pageNames.size() < 2) {
    throw PlayerError(utf8ToCp1250("Dokument media/defin1.htm ve složce titulu ") +
                      utf8ToCp1250(programDir.string()) +
                      utf8ToCp1250(" nemá žádnou stránku, titul nelze spustit."));
  }
  platform.runEntry([this] { showPage(*this, "", 1); });
}

void TForm1::reportError(const std::exception& error) {
  platform.messageBox(errorMessage(error));
  // The window is enabled again and both cursors are reset, so an action stopped by the error does
  // not leave the window disabled or a cursor changed.
  window.setEnabled(true);
  window.cursor = Cursor::standard;
  platform.setApplicationCursor(Cursor::standard);
}

}  // namespace vd
