// quindle-worksheet run from a script: one sheet from the options, with no
// display needed.
#pragma once

namespace quindle::worksheet {

// Makes the sheet the arguments ask for and returns the program's status:
// 0 when it is written, 2 for bad input (one line on stderr, nothing
// written), 1 when writing it failed.
// The options are read before Qt starts, so that bad input gets its one
// line and nothing else.
int RunCommandLine(int argc, char** argv);

}  // namespace quindle::worksheet
