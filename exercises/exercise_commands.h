#pragma once

#include <string>
#include <vector>

#include "actions/command_table.h"

namespace vd {

struct ActionCall;

// The commands of the placement exercises.

// Forest storeys: evaluation and solution of one map, two layers and the floodplain.
void vyhodnotles(ActionCall& call);
void vyhodnotles2(ActionCall& call);
void spravneles(ActionCall& call);
void spravneles2(ActionCall& call);
void vyhodnotluz(ActionCall& call);
void spravneluz(ActionCall& call);

// Answer slots: evaluation and solution.
void vyhodnotluzspr2(ActionCall& call);
void spravneluz2(ActionCall& call);

// Spring areas: argument 1 is the number (name1) of the spring piece to check.
void vyhodnotpram(ActionCall& call);

// Label quizzes: argument 1 is the sticker's number, "0" (or "99") for the solution.
void vyhodnotkras(ActionCall& call);
void vyhodnotpangea(ActionCall& call);
void vyhodnotpangea2(ActionCall& call);
void vyhodnotvoda3(ActionCall& call);  // the number must be an integer
void vyhodnotveri(ActionCall& call);
void startvoda(ActionCall& call);

// Information pictures: a sticker's number (zkras) or a file of "bitm/" in argument 2.
void zkras(ActionCall& call);
void zvoda(ActionCall& call);
void zvodapng(ActionCall& call);
// The information picture that "zvoda" and "zvodapng" with these items show.
BuiltNames zvodaNames(const std::vector<std::string>& items);

}  // namespace vd
