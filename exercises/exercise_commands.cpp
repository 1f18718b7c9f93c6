/*
 * Command entry points of the placement exercises. Each one takes the form, the calling line or
 * one argument from the ActionCall and passes it to the exercise function. The storey, floodplain
 * and answer-slot commands need only the form. The quizzes read argument 1, and the water
 * information commands read argument 2.
 */
#include "exercises/exercise_commands.h"

#include "actions/action_call.h"
#include "exercises/answer_slots.h"
#include "exercises/label_quizzes.h"
#include "exercises/spring_check.h"
#include "exercises/storey_exercises.h"

namespace vd {

void vyhodnotles(ActionCall& call) {
  evaluateStoreys(call.form);
}

void vyhodnotles2(ActionCall& call) {
  evaluateStoreyLayers(call.form);
}

void spravneles(ActionCall& call) {
  showStoreySolution(call.form);
}

void spravneles2(ActionCall& call) {
  showStoreyLayerSolution(call.form);
}

void vyhodnotluz(ActionCall& call) {
  evaluateFloodplain(call.form);
}

void spravneluz(ActionCall& call) {
  showFloodplainSolution(call.form);
}

void vyhodnotluzspr2(ActionCall& call) {
  evaluateAnswerSlots(call.form);
}

void spravneluz2(ActionCall& call) {
  showAnswerSlotSolution(call.form);
}

void vyhodnotpram(ActionCall& call) {
  // Argument 1 must read as an integer: the number of the spring piece to check.
  checkSpring(call.form, call.line, call.integerArgument(1));
}

void vyhodnotkras(ActionCall& call) {
  karstQuiz(call.form, call.argument(1));
}

void vyhodnotpangea(ActionCall& call) {
  pangeaQuiz(call.form, call.argument(1));
}

void vyhodnotpangea2(ActionCall& call) {
  pangeaQuiz2(call.form, call.argument(1));
}

void vyhodnotvoda3(ActionCall& call) {
  // Unlike the other quizzes, the water quiz takes its sticker number as an integer.
  waterQuiz(call.form, call.integerArgument(1));
}

void vyhodnotveri(ActionCall& call) {
  answerQuiz(call.form, call.argument(1));
}

void startvoda(ActionCall& call) {
  startWaterPage(call.form, call.line);
}

// With fewer than three items nothing is named; otherwise the third item becomes the picture name
// in the "bitm/" folder.
BuiltNames zvodaNames(const std::vector<std::string>& items) {
  if (items.size() < 3) return {};
  return {{informationPictureName(items[2])}, {}};
}

void zkras(ActionCall& call) {
  showKarstInformation(call.form, call.argument(1));
}

// The file name sits in argument 2, not argument 1.
void zvoda(ActionCall& call) {
  showWaterInformation(call.form, call.argument(2));
}

void zvodapng(ActionCall& call) {
  showWaterInformationPng(call.form, call.argument(2));
}

}  // namespace vd
