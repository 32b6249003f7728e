/*
 * Runs the command line, with execWindowProgram as its way to a window.
 */
#include "cli/TremlaCommand.h"
#include "cli/WindowProgram.h"

int main(int argc, char** argv)
{
    return runTremla(argc, argv, execWindowProgram);
}
