#pragma once
// The program's names as the platform uses them (platform/program_identity.h):
// "penvesta-chinese" for its directories, locks and messages, "chars.dat" as
// the mark of the program directory, and the learner's four files.

// Installs the program's identity. The program calls it first thing, before
// anything asks for a directory; so does a host that runs the program.
void installProgramIdentity();
