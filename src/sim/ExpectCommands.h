#pragma once
#include "sim/CommandRegistry.h"

namespace myrmica::sim {

// What a script expects of the game, checked where the line stands; a line that does not hold
// is refused with what was found beside what was expected, and changes nothing.
//   expect save PATH OP VALUE        a value of the save record ("playerColony.workerAnts",
//                                    "tileList[17*15+9].tileState"; [*] for every element)
//   expect ui CONTROL shown|interactable|text OP VALUE
//   expect ui screen|popup|panel OP VALUE
//   expect log "TEXT"                a debug log line written by the last order contains TEXT
//   expect no log "TEXT"             none does
//   expect log count "TEXT" OP N     lines since the driver started that contain TEXT
//   expect refused "TEXT" COMMAND    the command is refused, for a reason that contains TEXT
//   let NAME = save PATH             remembers a number for later VALUEs
// OP is one of = != < <= > >= ^= (starts with). A VALUE is a number, a sum of numbers and
// remembered names (+ - * and brackets), true, false, an enumeration value by its name
// (tileState, winterstate, roomType, seasons), or a text: "quoted", or the rest of the line.
void AddExpectCommands(CommandRegistry& registry);

} // namespace myrmica::sim
