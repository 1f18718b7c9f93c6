#pragma once

namespace vd {

class TForm1;
class Container;
struct ActionCall;

// The team quiz: teams A and B answer questions from a question bank in turns; each right answer
// grows the team's tree, and after team B's turn the game ends when a team has five.

// "<otazky": reads the question bank `src` into `gameTexts`.
void buildTeamQuizHost(TForm1& form, int line, Container* parent);

// Shows the next question of round `round` + 1; round 0 starts a new game. When every question
// has been asked the game ends with the message that the questions are used up.
void nextQuestion(TForm1& form, int round);
// Judges the answer (1, 2, ...) of the current round.
void answerChosen(TForm1& form, int answer);

// "zacatekotazek", "novaotazka" and "volbaotazkovnik" with the answer number.
void zacatekotazek(ActionCall& call);
void novaotazka(ActionCall& call);
void volbaotazkovnik(ActionCall& call);

}  // namespace vd
