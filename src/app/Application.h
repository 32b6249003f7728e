#pragma once

// Reads the command line, sets up the application and runs its event loop. Returns the
// process's exit status (64 for unusable options).
int runTremla(int argc, char** argv);
