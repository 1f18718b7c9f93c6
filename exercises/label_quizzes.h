#pragma once

#include <string>
#include <string_view>

namespace vd {

class TForm1;

// The label quizzes: name stickers ("stit" followed by their number) dragged onto a drawing, a
// map or into answer fields. Each quiz takes the sticker's number as text; "0" (and for the
// answer quiz "99") shows the solution.

// Pangea: right when the hidden colour map "resenigif" has the same colour at the sticker's
// right-middle point as at its `spravne` point; the sticker then disappears and its name (the
// `spravne2` rectangle of the picture "nazvy") is written onto the page background.
void pangeaQuiz(TForm1& form, const std::string& k);
// Pangea 2: right when the sticker's centre lies in its `spravne` rectangle; also shows the
// pictures "dotek" followed by its number and "dotek3".
void pangeaQuiz2(TForm1& form, const std::string& k);
// Water cycle: a sticker dropped with its centre in its `spravne` rectangle snaps to its corner
// and stays; once stickers 1 to 4 are all placed, the water animation starts.
void waterQuiz(TForm1& form, int k);
// The water page's start: hides the element that ran it, shows the stickers and two answer
// fields and starts the water animation idle.
void startWaterPage(TForm1& form, int line);
// Answer fields: a sticker snaps into every free field ("odpov" followed by a number in its
// `spravne2`) that holds its centre; the field's marker ("otaz" followed by the number) shows.
void answerQuiz(TForm1& form, const std::string& k);
// Karst: the colour test of the pangea quiz; a right sticker gets a green bar, stops dragging and
// does what pressing its marker ("otaz" followed by its number) does; a wrong one gets a red bar.
void karstQuiz(TForm1& form, const std::string& k);

// Information pictures shown in the picture "infop": the part of "bitm/" + the sticker's
// `spravne2` + ".png" that lies under infop; a picture file of "bitm/" drawn at infop's `posun`;
// the same for a PNG file. A file that does not exist changes nothing.
void showKarstInformation(TForm1& form, const std::string& k);
void showWaterInformation(TForm1& form, const std::string& file);
// The information picture of that file name, in the folder of information pictures.
std::string informationPictureName(std::string_view file);
void showWaterInformationPng(TForm1& form, const std::string& file);

}  // namespace vd
