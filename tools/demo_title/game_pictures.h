#pragma once

#include "platform/bitmap.h"

namespace vd::demo {

// The pictures of the games' pages (the block "Hry" of defin1.htm). Positions in the comments
// are those the document gives the elements drawn for.

// Page backgrounds, 1024 x 768.
Bitmap gamesMenuBackground();   // six cards at x 52, 372, 692 and y 96, 396, 280 x 280 each
Bitmap gamesBackground();       // paper, title band and navigation strip
Bitmap puzzleBackground();      // the tray beside the photo (486 to 656, 96 to 420)
Bitmap uncoveringBackground();  // plates for the choices (486 to 1000) and the section frame
Bitmap teamQuizBackground();    // plates behind the question and the three answers
Bitmap treeQuizBackground();    // the three places for names under the trees
// The relations grid's frame, the organisms at the pieces' home places (cut out by the player)
// and the blank card at 294, 99 under the grid.
Bitmap relationsBackground();

// Connect-the-pairs: the food web, 940 x 560, every organism on its spot (sit.txt).
Bitmap foodWebPicture();
// A difficulty button: a photo cut into columns x rows, 96 x 72 with alpha.
Bitmap difficultyIcon(int columns, int rows);
Bitmap clockIcon();     // 40 x 40, alpha
Bitmap eyeIcon();       // 40 x 40, alpha
Bitmap counterPlate();  // 200 x 48, alpha
Bitmap teamMark();      // 44 x 44, alpha: the team on turn
// The relations grid: 5 x 5 cells of 80 x 79 on white lines, 400 x 395.
Bitmap relationsGrid();

// Photos of the river, 420 x 315.
enum class RiverSection { spring, middle, lower, floodplain };
Bitmap riverPhoto(RiverSection section);
// A frog at a pool of the floodplain forest, two views.
Bitmap frogPhoto(int view);
// The five section frames side by side (spring, upper, middle and lower course, floodplain), each
// 300 x 150, with alpha.
Bitmap sectionFrames();

// The team quiz's trees: oak (species 0) or linden (1) at growth stage 0 to 5, 180 x 240.
Bitmap quizTree(int species, int stage);
// The tree quiz's photographs, 220 x 300: a tree in season 1 (spring) to 4 (winter).
enum class TreeKind { oak, beech, spruce, pine, linden, birch };
Bitmap treePortrait(TreeKind kind, int season);

}  // namespace vd::demo
