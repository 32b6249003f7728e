#include "app/Application.h"
#include "cli/TremlaCommand.h"

#include <sys/prctl.h>

// The program that `tremla` becomes when it opens the window. Run on its own it behaves as
// `tremla` does.
int main(int argc, char** argv)
{
    // The process keeps the name it had as `tremla` (in ps, top and the desktop's lists).
    prctl(PR_SET_NAME, "tremla", 0, 0, 0);
    return runTremla(argc, argv, runWindow);
}
