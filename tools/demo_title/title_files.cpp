/*
 * Lists every file of the demo title as a path paired with a producer that draws and encodes the
 * file's bytes only when it is called. The small factories (jpeg, bmp, png, stillGif, animatedGif,
 * text) wrap a drawing or text source into such a producer, and each group function builds its
 * entries from tables and loops. titleFiles joins the groups in a fixed order, with the content
 * document first. Nothing is drawn while the list is built, and a producer draws again each time
 * it runs.
 */
#include "tools/demo_title/title_files.h"

#include "tools/demo_title/animations.h"
#include "tools/demo_title/command_pictures.h"
#include "tools/demo_title/embedded_sources.h"
#include "tools/demo_title/exercise_layout.h"
#include "tools/demo_title/exercise_pictures.h"
#include "tools/demo_title/game_pictures.h"
#include "tools/demo_title/leaf_movie.h"
#include "tools/demo_title/menu_icons.h"
#include "tools/demo_title/page_backgrounds.h"
#include "tools/demo_title/small_pictures.h"
#include "tools/demo_title/storey_pictures.h"
#include "tools/demo_title/text_files.h"

namespace vd::demo {

namespace {

// Backgrounds are large: a moderate quality keeps the title small.
constexpr int kBackgroundQuality = 78;
// Quality passed to encodeJpeg for ordinary pictures, photos and exercise layers; higher than the
// backgrounds' 78.
constexpr int kPictureQuality = 88;
// The tree quiz's many small photographs.
constexpr int kTreeQuality = 80;

using Draw = Bitmap (*)();

// Captures only the function pointer and the quality, by value, so the producer can outlive this
// call.
std::function<Bytes()> jpeg(Draw draw, int quality) {
  return [=] { return encodeJpeg(draw(), quality); };
}
std::function<Bytes()> bmp(Draw draw) {
  return [=] { return encodeBmp(draw()); };
}
std::function<Bytes()> png(Draw draw) {
  return [=] { return encodePng(draw()); };
}
// Takes a std::function rather than Draw so that capturing lambdas, such as those passing an arrow
// kind or a layer number, can be used. The picture is wrapped as a single GifFrame.
std::function<Bytes()> stillGif(std::function<Bitmap()> draw) {
  return [=] { return encodeGif({{draw(), 0}}, false); };
}
std::function<Bytes()> animatedGif(std::vector<GifFrame> (*frames)()) {
  return [=] { return encodeGif(frames(), true); };
}
// The embedded source of the same name, converted by cp1250TextFile. If a character lacks a code
// page 1250 code, the exception is thrown when the producer runs, not when the list is built.
std::function<Bytes()> text(std::string name) {
  return [=] { return cp1250TextFile(embeddedSource(name)); };
}

// plainDocument selects the readable CR LF version; otherwise the same source is line-scrambled.
// Either way it is stored as media/defin1.htm.
std::function<Bytes()> document(const TitleOptions& options) {
  if (options.plainDocument) return text("defin1.htm");
  return [] { return lineScrambledDocument(embeddedSource("defin1.htm")); };
}

// All backgrounds share kBackgroundQuality, and each name under media/pozadi maps to one drawing
// function.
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
  // Each icon becomes media/menu/<name>.png. The lambda captures the enum value, so every entry
  // draws its own icon.
  for (const auto& [name, icon] : icons) {
    files.push_back(
        {std::string("media/menu/") + name + ".png", [icon] { return encodePng(menuIcon(icon)); }});
  }
  return files;
}

// Opaque pictures go to BMP or JPEG, pictures with alpha go to PNG, and the four frame lists go to
// animated GIFs.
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
    // The extension decides the encoder: .gif names get a single-frame GIF and the rest a BMP, so
    // changing a name's extension changes its format.
    const bool gif = file.ends_with(".gif");
    files.push_back({"media/patra/" + file, [=] {
                       const Bitmap piece = organismPiece(organism);
                       return gif ? encodeGif({{piece, 0}}, false) : encodeBmp(piece);
                     }});
  }
  // Kinds 1 to 3 match storeyArrow's down, up and both-ways arrows, giving sip1.gif to sip3.gif.
  for (int kind = 1; kind <= 3; ++kind) {
    files.push_back({"dolnitok/sip" + std::to_string(kind) + ".gif",
                     stillGif([kind] { return storeyArrow(kind); })});
  }
  return files;
}

// The pages about window, file and fixed-name commands.
std::vector<TitleFile> commandFiles() {
  // worksheetPdf already has the producer's signature, so it is stored without a wrapper, as
  // leafMovie is in titleFiles.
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
  // Ten well pictures, stud0.png to stud9.png, one for each level 0 to 9.
  for (int level = 0; level <= 9; ++level) {
    files.push_back({"media/prikazy/stud" + std::to_string(level) + ".png",
                     [level] { return encodePng(wellPicture(level)); }});
  }
  const std::pair<int, Portrait> portraits[] = {
      {1, Portrait::fox}, {2, Portrait::owl}, {3, Portrait::hedgehog}};
  // Each portrait number yields two files of the same subject: a full photo under velkeobr and a
  // preview under media/prikazy.
  for (const auto& [number, who] : portraits) {
    const std::string n = std::to_string(number);
    files.push_back({"velkeobr/ho" + n + ".jpg",
                     [who] { return encodeJpeg(organismPhoto(who), kPictureQuality); }});
    files.push_back({"media/prikazy/nahled" + n + ".jpg",
                     [who] { return encodeJpeg(organismPreview(who), kPictureQuality); }});
  }
  return files;
}

// The games' pages: backgrounds, pictures, photos, trees and data files.
std::vector<TitleFile> gameFiles() {
  std::vector<TitleFile> files{
      {"media/pozadi/hrymenu.jpg", jpeg(gamesMenuBackground, kBackgroundQuality)},
      {"media/pozadi/hry.jpg", jpeg(gamesBackground, kBackgroundQuality)},
      {"media/pozadi/hrypuzzle.jpg", jpeg(puzzleBackground, kBackgroundQuality)},
      {"media/pozadi/hryodkryvani.jpg", jpeg(uncoveringBackground, kBackgroundQuality)},
      {"media/pozadi/hrykviz.jpg", jpeg(teamQuizBackground, kBackgroundQuality)},
      {"media/pozadi/hrystromy.jpg", jpeg(treeQuizBackground, kBackgroundQuality)},
      {"media/pozadi/vztahy.jpg", jpeg(relationsBackground, kBackgroundQuality)},
      {"hry/sit.jpg", jpeg(foodWebPicture, kPictureQuality)},
      {"hry/hodiny.png", png(clockIcon)},
      {"hry/oko.png", png(eyeIcon)},
      {"hry/pocitadlo.png", png(counterPlate)},
      {"hry/tah.png", png(teamMark)},
      {"hry/useky.png", png(sectionFrames)},
      {"hry/mrizka.gif", stillGif(relationsGrid)},
  };
  // Each pair names its icon; for example, {4, 3} gives hry/obtiznost4x3.png, drawn by
  // difficultyIcon(4, 3).
  for (const auto& [columns, rows] : {std::pair{3, 2}, {4, 3}, {5, 4}, {6, 5}}) {
    files.push_back(
        {"hry/obtiznost" + std::to_string(columns) + "x" + std::to_string(rows) + ".png",
         [=] { return encodePng(difficultyIcon(columns, rows)); }});
  }
  const std::pair<const char*, RiverSection> photos[] = {
      {"pr1", RiverSection::spring},
      {"st1", RiverSection::middle},
      {"dt1", RiverSection::lower},
      {"ll1", RiverSection::floodplain},
  };
  for (const auto& [name, section] : photos) {
    files.push_back({std::string("hry/foto/") + name + ".jpg",
                     [=] { return encodeJpeg(riverPhoto(section), kPictureQuality); }});
  }
  // Adding 2 to view numbers the frog photos ll2 and ll3, after ll1 from the table above.
  for (int view = 0; view < 2; ++view) {
    files.push_back({"hry/foto/ll" + std::to_string(view + 2) + ".jpg",
                     [=] { return encodeJpeg(frogPhoto(view), kPictureQuality); }});
  }
  // Six stages times two species give twelve files encoded with encodeBmpRle8. Species 0 is named
  // dub and species 1 lipa, so stage 3 of species 1 is otazkovnik/lipa3.bmp.
  for (int stage = 0; stage <= 5; ++stage) {
    for (const auto& [species, name] : {std::pair{0, "dub"}, {1, "lipa"}}) {
      files.push_back({"otazkovnik/" + std::string(name) + std::to_string(stage) + ".bmp",
                       [=] { return encodeBmpRle8(quizTree(species, stage)); }});
    }
  }
  const std::pair<const char*, TreeKind> trees[] = {
      {"dub", TreeKind::oak},       {"buk", TreeKind::beech},   {"smrk", TreeKind::spruce},
      {"borovice", TreeKind::pine}, {"lipa", TreeKind::linden}, {"briza", TreeKind::birch},
  };
  // Six kinds times seasons 1 to 4 give 24 photographs at kTreeQuality. For example,
  // dreviny/mk/buk2.jpg is the beech in season 2.
  for (const auto& [name, kind] : trees) {
    for (int season = 1; season <= 4; ++season) {
      files.push_back({"dreviny/mk/" + std::string(name) + std::to_string(season) + ".jpg",
                       [=] { return encodeJpeg(treePortrait(kind, season), kTreeQuality); }});
    }
  }
  // Each data file keeps its source path: hry/sit.txt is built from the embedded hry/sit.txt.
  for (const char* data : {"sit.txt", "fotky.txt", "odkryvani.txt", "otazky.txt", "stromy.txt"}) {
    files.push_back({std::string("hry/") + data, text(std::string("hry/") + data)});
  }
  return files;
}

// The exercise pages (sub-menu "cviceni").
std::vector<TitleFile> exerciseFiles() {
  std::vector<TitleFile> files{
      {"media/pozadi/cviceni.jpg", jpeg(exerciseBackground, kBackgroundQuality)},
      {"media/pozadi/sloupce.jpg", jpeg(columnsBackground, kBackgroundQuality)},
      {"media/pozadi/prameny.jpg", jpeg(springsBackground, kBackgroundQuality)},
      {"media/pozadi/pangea.jpg", jpeg(pangeaBackground, kBackgroundQuality)},
      {"media/pozadi/kras.jpg", jpeg(karstBackground, kBackgroundQuality)},
      {"media/pozadi/voda.jpg", jpeg(waterBackground, kBackgroundQuality)},
      {"media/cviceni/vrstva1.jpg", [] { return encodeJpeg(forestLayer(1), kPictureQuality); }},
      {"media/cviceni/vrstva2.jpg", [] { return encodeJpeg(forestLayer(2), kPictureQuality); }},
      {"media/cviceni/mapa1.gif", stillGif([] { return forestLayerMap(1); })},
      {"media/cviceni/mapa2.gif", stillGif([] { return forestLayerMap(2); })},
      {"media/cviceni/luh.jpg", jpeg(floodplainScene, kPictureQuality)},
      {"media/cviceni/luhmapa.gif", stillGif(floodplainMap)},
      {"media/cviceni/obr2sloupce.jpg", jpeg(columnsDrawing, kPictureQuality)},
      {"media/cviceni/obr2prameny.png", png(springCaptions)},
      {"media/cviceni/nazvy.png", png(pangeaNames)},
      {"media/cviceni/pangea.gif", stillGif(pangeaRegions)},
      {"media/cviceni/kras.gif", stillGif(karstRegions)},
      {"media/cviceni/ponrava.gif", stillGif([] { return creatureOnWhite(Creature::grub); })},
      {"media/cviceni/krtek.gif", stillGif([] { return creatureOnWhite(Creature::mole); })},
      {"media/cviceni/slot.png", [] { return encodePng(slotFrame(120, 96)); }},
      {"media/cviceni/pole.png", [] { return encodePng(slotFrame(92, 32)); }},
      {"media/cviceni/fajfka.png", png(tickMark)},
      {"media/cviceni/info.png", png(infoIcon)},
      {"media/cviceni/infop.png", png(infoCard)},
      {"media/cviceni/kriz.png", png(closeCross)},
      {"media/cviceni/start.png", png(startButton)},
      {"media/cviceni/ramecek.png", png(photoFrame)},
      {"media/cviceni/mlici.png", png(backdrop)},
      {"bitm/ikonkaurc.gif",
       [] {
         return encodeGif({{magnifier(), 0}}, true);
       }},
      {"bitm/mraky.jpg", jpeg(waterCloudInformation, kPictureQuality)},
      {"bitm/krajina.png", png(waterLandscapeInformation)},
  };
  // Cards are captured by value. line1 and line2 point to string literals, which live for the
  // whole program, so the producers can run after this function returns.
  struct Card {
    const char* path;
    Creature creature;
    const char* line1;
    const char* line2;
  };
  const Card cards[] = {
      {"popisles1", Creature::squirrel, "VEVERKA", "STROMOVÉ PATRO"},
      {"popisles2", Creature::woodpecker, "STRAKAPOUD", "STROMOVÉ PATRO"},
      {"popisles3", Creature::hazel, "LÍSKA", "KEŘOVÉ PATRO"},
      {"popisles4", Creature::rosehip, "RŮŽE ŠÍPKOVÁ", "KEŘOVÉ PATRO"},
      {"popisles5", Creature::strawberry, "JAHODNÍK", "BYLINNÉ PATRO"},
      {"popisles6", Creature::fern, "KAPRAĎ", "BYLINNÉ PATRO"},
      {"popisles7", Creature::flyAgaric, "MUCHOMŮRKA", "MECHOVÉ PATRO"},
      {"popisles8", Creature::earthworm, "ŽÍŽALA", "KOŘENOVÉ PATRO"},
      {"popisvrstvy1", Creature::squirrel, "VEVERKA", "NAD ZEMÍ"},
      {"popisvrstvy2", Creature::woodpecker, "STRAKAPOUD", "NAD ZEMÍ"},
      {"popisvrstvy3", Creature::hazel, "LÍSKA", "NAD ZEMÍ"},
      {"popisvrstvy4", Creature::strawberry, "JAHODNÍK", "NAD ZEMÍ"},
      {"popisvrstvy5", Creature::flyAgaric, "MUCHOMŮRKA", "V PŮDĚ: PODHOUBÍ"},
      {"popisvrstvy6", Creature::earthworm, "ŽÍŽALA", "V PŮDĚ"},
      {"popisvrstvy7", Creature::grub, "PONRAVA", "V PŮDĚ"},
      {"popisvrstvy8", Creature::mole, "KRTEK", "V PŮDĚ"},
      {"popisluh1", Creature::woodpecker, "STRAKAPOUD", "KORUNY STROMŮ"},
      {"popisluh2", Creature::hazel, "LÍSKA", "KEŘE"},
      {"popisluh3", Creature::fern, "KAPRAĎ", "LOUKA"},
      {"popisluh4", Creature::frog, "SKOKAN", "LOUKA I ŘEKA"},
      {"popisluh5", Creature::fish, "OKOUN", "ŘEKA"},
      {"popisluh6", Creature::owl, "PUŠTÍK", "KORUNY STROMŮ"},
  };
  for (const Card& c : cards) {
    files.push_back({std::string("media/cviceni/") + c.path + ".png",
                     [c] { return encodePng(descriptionCard(c.creature, c.line1, c.line2)); }});
  }
  const Creature photos[] = {Creature::squirrel,   Creature::woodpecker, Creature::hazel,
                             Creature::strawberry, Creature::flyAgaric,  Creature::earthworm,
                             Creature::grub,       Creature::mole};
  // The loop bounds 8, 6, 6 and 9 below equal the lengths of photos, flood, animals and
  // columnCreatures. If a table's length changes, its loop bound must change with it.
  for (int i = 0; i < 8; ++i) {
    files.push_back({"velkeobr/les" + std::to_string(i + 1) + ".jpg",
                     [c = photos[i]] { return encodeJpeg(creaturePhoto(c), kPictureQuality); }});
  }
  const Creature flood[] = {Creature::woodpecker, Creature::hazel, Creature::fern,
                            Creature::frog,       Creature::fish,  Creature::owl};
  for (int i = 0; i < 6; ++i) {
    files.push_back({"media/cviceni/luh" + std::to_string(i + 1) + ".png",
                     [c = flood[i]] { return encodePng(creaturePiece(c, 96, 72)); }});
  }
  const Creature animals[] = {Creature::fox,       Creature::deer, Creature::bee,
                              Creature::butterfly, Creature::fish, Creature::frog};
  for (int i = 0; i < 6; ++i) {
    files.push_back({"media/cviceni/zvire" + std::to_string(i + 1) + ".png",
                     [c = animals[i]] { return encodePng(creaturePiece(c, 120, 96)); }});
  }
  const Creature columnCreatures[] = {
      Creature::hazel, Creature::strawberry, Creature::fern,    Creature::squirrel, Creature::fox,
      Creature::owl,   Creature::flyAgaric,  Creature::boletus, Creature::earthworm};
  for (int i = 0; i < 9; ++i) {
    files.push_back({"media/cviceni/sloupec" + std::to_string(i + 1) + ".gif",
                     stillGif([c = columnCreatures[i]] { return creatureOnWhite(c); })});
  }
  // Appends one numbered sticker per name to files, which the lambda captures by reference. Each
  // producer copies the names, the index and the size, so it does not depend on this call's
  // arguments.
  auto stickers = [&](const std::string& stem, const std::vector<std::string>& names, int width,
                      int height) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      files.push_back({"media/cviceni/" + stem + std::to_string(i + 1) + ".png",
                       [=] { return encodePng(nameSticker(names[i], width, height)); }});
    }
  };
  std::vector<std::string> springs, continents, karst, water;
  // Sticker names come from the exercise layout tables, so the stickers follow the layout's order
  // and count.
  for (const auto& a : exercise::kSpringAreas) springs.push_back(a.name);
  for (const auto& c : exercise::kContinents) continents.push_back(c.name);
  for (const auto& f : exercise::kKarst) karst.push_back(f.name);
  for (const auto& a : exercise::kWaterTargets) water.push_back(a.name);
  // VÍTR follows the water targets, so its sticker number is one past the table's length.
  water.push_back("VÍTR");
  stickers("pramen", springs, exercise::kAreaWidth, exercise::kAreaHeight);
  stickers("pangea", continents, 150, 30);
  stickers("kras", karst, 150, 30);
  stickers("voda", water, exercise::kStickerWidth, exercise::kStickerHeight);
  // Answer words are narrow: the player puts a field's tick 92 pixels right of its corner.
  stickers("slovo", {"SMRK", "ŠÍPEK", "DATEL", "HŘIB", "ŽÍŽALA", "VEVERKA", "LIŠKA", "KAPRAĎ"}, 88,
           28);
  // Karst information files are named by each entry's info field, and the producer passes the
  // entry's index to karstInformation.
  for (std::size_t i = 0; i < exercise::kKarst.size(); ++i) {
    files.push_back({std::string("bitm/") + exercise::kKarst[i].info + ".png",
                     [i] { return encodePng(karstInformation(static_cast<int>(i))); }});
  }
  for (int frame = 1; frame <= 3; ++frame) {
    files.push_back({"media/cviceni/animac" + std::to_string(frame) + ".png",
                     [frame] { return encodePng(waterFrame(frame)); }});
  }
  return files;
}

}  // namespace

// The returned list runs in this order: the document; then backgrounds, menu icons, pictures and
// storey files; then the two texts and the movie; then the command, game and exercise groups.
std::vector<TitleFile> titleFiles(const TitleOptions& options) {
  std::vector<TitleFile> files{{"media/defin1.htm", document(options)}};
  // Each group vector is copied out of the initializer list, whose elements are const. The later
  // groups are moved entry by entry instead.
  for (auto group : {backgrounds(), menuIcons(), pictures(), storeyFiles()}) {
    files.insert(files.end(), group.begin(), group.end());
  }
  files.push_back({"media/texty/reka.txt", text("texty/reka.txt")});
  files.push_back({"media/texty/les.txt", text("texty/les.txt"), true});
  files.push_back({"media/flash/reka.swf", leafMovie});
  for (auto& file : commandFiles()) files.push_back(std::move(file));
  for (auto& file : gameFiles()) files.push_back(std::move(file));
  for (auto& file : exerciseFiles()) files.push_back(std::move(file));
  return files;
}

}  // namespace vd::demo
