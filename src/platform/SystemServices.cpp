// Process start through a detached grandchild, so nothing is left to reap.
#include "platform/SystemServices.h"

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace tb {

void PosixProcessLauncher::Start(const std::string& program, const std::string& argument) {
    pid_t child = ::fork();
    if (child < 0)
        return;
    if (child == 0) {
        if (::fork() == 0) {
            ::setsid();
            ::execlp(program.c_str(), program.c_str(), argument.c_str(),
                     static_cast<char*>(nullptr));
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

void ExitProgramEnd::End(int status) {
    std::exit(status);
}

} // namespace tb
