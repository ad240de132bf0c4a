// The program's names, handed to the platform at start-up.
#include "shell/program_identity.h"

#include "platform/program_identity.h"

namespace {

// The name the program goes by; the installed executable has it too.
constexpr char kProgramName[] = "penvesta-chinese";
// The icon the package installs (packaging/CMakeLists.txt, PENV_APP_ID).
constexpr char kIconName[] = "org.penvesta.chinese";

}  // namespace

void installProgramIdentity() { installIdentity(ProgramIdentity{kProgramName, "chars.dat", kIconName}); }
