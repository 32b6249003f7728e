#include "app/TremlaCommand.h"
#include "app/WindowProgram.h"

int main(int argc, char** argv)
{
    return runTremla(argc, argv, execWindowProgram);
}
