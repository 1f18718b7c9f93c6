#pragma once

namespace vd {

class TForm1;
class Control;
struct ActionCall;

// Window, file and launch commands: they act on the main window and on the world outside the
// player.

// The window: minimise it, close it (which ends the program), and its stay-on-top style.
void minim(ActionCall& call);
void kk(ActionCall& call);
// Toggles stay-on-top and gives the own line's text the tooltip that tells the new state.
void staytop(ActionCall& call);
// Makes the window stay on top, on the deferral tick.
void stayontop(ActionCall& call);
// Once per run, on the deferral tick: runs the `onclick` of the page's stay-on-top switch.
void stayontoponstart(ActionCall& call);

// Flags for authors: the drag engine's coordinate readout, and every element movable.
void zobrazujsouradnice(ActionCall& call);
void presunujobjekty(ActionCall& call);

// The picture viewer: argument 1 (a picture file) shown centred over the whole window.
void zf(ActionCall& call);
// Click on the viewer's picture or frame: closes the viewer.
void Image2Click(TForm1& form, Control& sender);

// Opening with the desktop: "http://" followed by argument 1, or the file of the title folder
// named by argument 1.
void spusti(ActionCall& call);
void spustifile(ActionCall& call);
// Saves a copy of the file of the title folder named by argument 1 where the user chooses.
void ulozfile(ActionCall& call);

}  // namespace vd
