#pragma once

namespace vd {

struct ActionCall;

// Display commands: they change what the current page shows, without exercise logic.

// Elements by name (every argument names elements of the current page; panels and Flash movies
// are never changed).
void onobr(ActionCall& call);         // show
void offobr(ActionCall& call);        // hide
void onoffobr(ActionCall& call);      // toggle
void onoffobrtop(ActionCall& call);   // toggle, bring to front
void onoffobrenab(ActionCall& call);  // toggle; pictures also disabled and brought to front
void onobrtop(ActionCall& call);      // show, bring to front
void onoffgif(ActionCall& call);      // toggle, then hide gif1 to gif10 unless named
void onobrtext(ActionCall& call);     // hide text1 to text10, then show the named ones

// The window's status label Label1: to the front and shown.
void ukaz(ActionCall& call);

// Page switch through the deferral: argument 1 is the page name.
void ns(ActionCall& call);

// Font style and colour of the own line's text.
void texton(ActionCall& call);
void textoff(ActionCall& call);

// Panel pages opened into the current page and closed again (through the deferral).
void panelon(ActionCall& call);
void paneloff(ActionCall& call);

// Flash movies named by argument 1.
void flashframe(ActionCall& call);
void flashplay(ActionCall& call);
void changeflash(ActionCall& call);

}  // namespace vd
