#pragma once

#include <sys/types.h>

// A test program runs its tests in a child process; the process it was started as stays
// behind as the child's supervisor. Every process the test starts (simulators, the program
// under test, what they start in turn) descends from the supervisor, which is a subreaper:
// when the test ends, however it ends (passed, failed, crashed, killed), whatever it left
// running is stopped (SIGTERM, SIGKILL after 5 s) before the supervisor ends as the test did.
namespace TestSupervisor {

enum class Role
{
    Test,       // the child: run the tests
    Supervisor, // the test has ended; `status` holds its wait status
    Alone,      // no child could be made: run the tests in this process
};

// Forks. In the supervisor it returns once the test has ended and its leftovers are stopped.
Role split(int &status);

// Ends the supervisor as the test ended: with its exit code, or by the signal that ended it.
int endLikeTest(int status);

} // namespace TestSupervisor
