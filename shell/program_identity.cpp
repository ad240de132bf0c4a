// The program's names, handed to the platform at start-up.
#include "shell/program_identity.h"

#include "platform/program_identity.h"

namespace {

// The name the program goes by; the installed executable has it too.
constexpr char kProgramName[] = "penvesta-chinese";
const char* const kLearnerFiles[] = {"llist.dat", "clist.dat", "scores.dat", "penv.opt", "review.dat"};

}  // namespace

void installProgramIdentity() { installIdentity(ProgramIdentity{kProgramName, "chars.dat", kLearnerFiles}); }
