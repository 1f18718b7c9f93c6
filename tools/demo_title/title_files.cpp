#include "tools/demo_title/title_files.h"

#include "tools/demo_title/animations.h"
#include "tools/demo_title/command_pictures.h"
#include "tools/demo_title/embedded_sources.h"
#include "tools/demo_title/menu_icons.h"
#include "tools/demo_title/page_backgrounds.h"
#include "tools/demo_title/small_pictures.h"
#include "tools/demo_title/storey_pictures.h"
#include "tools/demo_title/text_files.h"
#include "tools/swf/swf_writer.h"

namespace vd::demo {

namespace {

// Backgrounds are large: a moderate quality keeps the title small.
constexpr int kBackgroundQuality = 78;
constexpr int kPictureQuality = 88;

using Draw = Bitmap (*)();

std::function<Bytes()> jpeg(Draw draw, int quality) {
  return [=] { return encodeJpeg(draw(), quality); };
}
std::function<Bytes()> bmp(Draw draw) {
  return [=] { return encodeBmp(draw()); };
}
std::function<Bytes()> png(Draw draw) {
  return [=] { return encodePng(draw()); };
}
std::function<Bytes()> stillGif(std::function<Bitmap()> draw) {
  return [=] { return encodeGif({{draw(), 0}}, false); };
}
std::function<Bytes()> animatedGif(std::vector<GifFrame> (*frames)()) {
  return [=] { return encodeGif(frames(), true); };
}
std::function<Bytes()> text(std::string name) {
  return [=] { return cp1250TextFile(embeddedSource(name)); };
}

std::function<Bytes()> document(const TitleOptions& options) {
  if (options.plainDocument) return text("defin1.htm");
  return [] { return lineScrambledDocument(embeddedSource("defin1.htm")); };
}

Bytes riverMovie() {
  swf::MovieSpec spec;
  spec.width = 600;
  spec.height = 400;
  spec.frameRate = 25;
  spec.frameCount = 600;
  spec.compression = SwfCompression::zlib;
  return swf::writeMovie(spec);
}

std::vector<TitleFile> backgrounds() {
  return {
      {"media/pozadi/menu.jpg", jpeg(menuBackground, kBackgroundQuality)},
      {"media/pozadi/navigace.jpg", jpeg(navigationBackground, kBackgroundQuality)},
      {"media/pozadi/uvod.jpg", jpeg(introBackground, kBackgroundQuality)},
      {"media/pozadi/formaty.jpg", jpeg(formatsBackground, kBackgroundQuality)},
      {"media/pozadi/patra.jpg", jpeg(storeyPageBackground, kBackgroundQuality)},
      {"media/pozadi/stredni.jpg", jpeg(cutOutBackground, kBackgroundQuality)},
      {"media/pozadi/texty.jpg", jpeg(textsBackground, kBackgroundQuality)},
      {"media/pozadi/odstavec.jpg", jpeg(paragraphBackground, kBackgroundQuality)},
      {"media/pozadi/panel.jpg", jpeg(panelBackground, kBackgroundQuality)},
      {"media/pozadi/zobrazeni.jpg", jpeg(showHideBackground, kBackgroundQuality)},
      {"media/pozadi/flash.jpg", jpeg(flashBackground, kBackgroundQuality)},
  };
}

std::vector<TitleFile> menuIcons() {
  const std::pair<const char*, MenuIcon> icons[] = {
      {"uvod", MenuIcon::intro},    {"formaty", MenuIcon::formats},
      {"patra", MenuIcon::storeys}, {"stredni", MenuIcon::cutOuts},
      {"texty", MenuIcon::texts},   {"odstavec", MenuIcon::paragraph},
      {"panel", MenuIcon::panels},  {"zobrazeni", MenuIcon::showHide},
      {"flash", MenuIcon::flash},
  };
  std::vector<TitleFile> files;
  for (const auto& [name, icon] : icons) {
    files.push_back(
        {std::string("media/menu/") + name + ".png", [icon] { return encodePng(menuIcon(icon)); }});
  }
  return files;
}

std::vector<TitleFile> pictures() {
  return {
      {"media/obr/strom.bmp", bmp(treePicture)},
      {"media/obr/krajina.jpg", jpeg(landscapePicture, kPictureQuality)},
      {"media/obr/list.png", png(leafPicture)},
      {"media/obr/vcela.bmp", bmp(beePicture)},
      {"media/obr/houba.bmp", bmp(mushroomPicture)},
      {"media/obr/kvet.png", png(flowerPicture)},
      {"media/obr/sifra.jpg", jpeg(pondPicture, kPictureQuality), true},
      {"media/obr/sova.png", png(owlPicture)},
      {"media/obr/vyrez.gif", stillGif(cutPlaceholder)},
      {"media/obr/liska.png", png(foxPicture)},
      {"media/obr/jezek.bmp", bmp(hedgehogPicture)},
      {"media/obr/srna.png", png(deerPicture)},
      {"media/obr/dub.bmp", bmp(oakPicture)},
      {"media/obr/motyl.gif", animatedGif(butterflyFrames)},
      {"media/obr/ptak.gif", animatedGif(birdFrames)},
      {"media/obr/ryba.gif", animatedGif(fishFrames)},
      {"media/obr/vcela.gif", animatedGif(beeFrames)},
      {"media/ovladani/tlacitko.png", png(greenButton)},
      {"media/ovladani/tlacitko2.png", png(blueButton)},
      {"media/ovladani/domu.png", png(homeIcon)},
  };
}

std::vector<TitleFile> storeyFiles() {
  const std::pair<const char*, Organism> pieces[] = {
      {"veverka.bmp", Organism::squirrel},     {"datel.gif", Organism::woodpecker},
      {"orisky.bmp", Organism::hazel},         {"sipek.gif", Organism::rosehip},
      {"jahodnik.bmp", Organism::strawberry},  {"kapradi.gif", Organism::fern},
      {"muchomurka.bmp", Organism::flyAgaric}, {"zizala.gif", Organism::earthworm},
  };
  std::vector<TitleFile> files{
      {"media/patra/hranice.png", png(storeyBoundaries)},
      {"media/patra/mapa.gif", stillGif(storeyMap)},
  };
  for (const auto& [name, organism] : pieces) {
    const std::string file(name);
    const bool gif = file.ends_with(".gif");
    files.push_back({"media/patra/" + file, [=] {
                       const Bitmap piece = organismPiece(organism);
                       return gif ? encodeGif({{piece, 0}}, false) : encodeBmp(piece);
                     }});
  }
  for (int kind = 1; kind <= 3; ++kind) {
    files.push_back({"dolnitok/sip" + std::to_string(kind) + ".gif",
                     stillGif([kind] { return storeyArrow(kind); })});
  }
  return files;
}

// The pages about window, file and fixed-name commands.
std::vector<TitleFile> commandFiles() {
  std::vector<TitleFile> files{
      {"media/pozadi/prikazy.jpg", jpeg(commandsBackground, kBackgroundQuality)},
      {"media/prikazy/studna.png", png(fullWellSign)},
      {"media/prikazy/leto.jpg", jpeg(summerLayer, kPictureQuality)},
      {"media/prikazy/zima.jpg", jpeg(winterLayer, kPictureQuality)},
      {"media/prikazy/reka.jpg", jpeg(riverStrip, kPictureQuality)},
      {"media/prikazy/sipka-vlevo.png", [] { return encodePng(stripArrow(false)); }},
      {"media/prikazy/sipka-vpravo.png", [] { return encodePng(stripArrow(true)); }},
      {"media/prikazy/stin.png", png(enlargementBackdrop)},
      {"media/prikazy/ramecek.png", png(enlargementFrame)},
      {"media/prikazy/list.pdf", worksheetPdf},
  };
  for (int level = 0; level <= 9; ++level) {
    files.push_back({"media/prikazy/stud" + std::to_string(level) + ".png",
                     [level] { return encodePng(wellPicture(level)); }});
  }
  const std::pair<int, Portrait> portraits[] = {
      {1, Portrait::fox}, {2, Portrait::owl}, {3, Portrait::hedgehog}};
  for (const auto& [number, who] : portraits) {
    const std::string n = std::to_string(number);
    files.push_back({"velkeobr/ho" + n + ".jpg",
                     [who] { return encodeJpeg(organismPhoto(who), kPictureQuality); }});
    files.push_back({"media/prikazy/nahled" + n + ".jpg",
                     [who] { return encodeJpeg(organismPreview(who), kPictureQuality); }});
  }
  return files;
}

}  // namespace

std::vector<TitleFile> titleFiles(const TitleOptions& options) {
  std::vector<TitleFile> files{{"media/defin1.htm", document(options)}};
  for (auto group : {backgrounds(), menuIcons(), pictures(), storeyFiles()}) {
    files.insert(files.end(), group.begin(), group.end());
  }
  files.push_back({"media/texty/reka.txt", text("texty/reka.txt")});
  files.push_back({"media/texty/les.txt", text("texty/les.txt"), true});
  files.push_back({"media/flash/reka.swf", riverMovie});
  for (auto& file : commandFiles()) files.push_back(std::move(file));
  return files;
}

}  // namespace vd::demo
