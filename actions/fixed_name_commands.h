#pragma once

namespace vd {

struct ActionCall;

// Commands for pages whose elements carry names the player knows (a prefix and a number).

// The well: its fill level (slot 14 of the line named studna) one higher, at most 9, and the
// picture stud0 to stud9 of that level shown (studna too once it is full).
void studnaplus(ActionCall& call);
// Hides the pictures stit1 to stit9 and shows the one named by argument 1.
void onstit(ActionCall& call);
// The description carousel of the pictures stit1 to stit8: one step back or on from the highest
// one visible; both hand over to "onpopis" in the same call.
void leftpopis(ActionCall& call);
void rightpopis(ActionCall& call);
// Shows carousel picture argument 1 alone, with the texts stitek1 to stitek7 whose `name1`
// mentions it.
void onpopis(ActionCall& call);
// Shows the detail picture whose `name1` is argument 1 instead of d1 to d7.
void onpopisd(ActionCall& call);
// Shows layer 2 when argument 1 is "2", layer 1 otherwise: the picture vrstvaN with its caption
// lupaN, then raises the pictures that belong to that layer.
void vrstva(ActionCall& call);

// The pressed picture gives way to its twin (`name1` z followed by its own `name1`), beside it or
// centred on the press point, and the press goes on as a press of the twin.
void zapnipresun(ActionCall& call);
void zapnipresunluz(ActionCall& call);

}  // namespace vd
