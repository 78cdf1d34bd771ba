// The whole program's shared state, back to a fresh start.
#pragma once

namespace zemro {

// Every module's records as at a fresh start, each module resetting its own (core, the
// screen conventions, elic, the graph screen). Test fixtures call it before each case;
// the machine itself (pc::ResetMachine, pc::ResetDos) is reset by them apart.
void ResetProgramState();

}  // namespace zemro
