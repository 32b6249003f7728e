#include "app/Application.h"

int main(int argc, char** argv)
{
    return runTremla(argc, argv);
}
