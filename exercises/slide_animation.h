#pragma once

namespace vd {

class TForm1;

// The solution slide: Timer2 moves every picture listed in the slide rows from its start to its
// goal in 250 ticks of 25 ms (the first after 20 ms); Timer2's tag counts the progress in
// thousandths. At the end each picture gets its final press handler.
enum class SlideKind {
  storeys,     // Timerles: pieces of the one-map storey page, pressed afterwards run their ondown
  twoLayers,   // Timerles2: the pieces of the layer on show stay in front; afterwards they enlarge
  floodplain,  // Timerluz: floodplain and answer-slot pieces, pressed afterwards run their ondown
};

// Starts the slide of the rows filled in so far (the caller starts it only when there are some).
void startSlide(TForm1& form, SlideKind kind);

// One tick of the slide.
void slideAnimation(TForm1& form, SlideKind kind);

// How far a picture has gone of `distance` pixels after `progress` thousandths: the exact value
// rounded to the nearest integer, halves to even.
int slideOffset(int distance, int progress);

}  // namespace vd
