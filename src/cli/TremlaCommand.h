#pragma once

struct CommandLineOptions;
namespace platform {
struct PositionSource;
}

// Opens the window for a run that lists nothing and returns the process's exit status.
using WindowStart = int (*)(int argc, char** argv, const CommandLineOptions& options,
                            const platform::PositionSource& positionSource);

// Reads the command line and answers --help, --version, unusable options (exit status 64) and
// --list itself, with no window system at all; any other run is handed to startWindow.
// Returns the process's exit status.
int runTremla(int argc, char** argv, WindowStart startWindow);
