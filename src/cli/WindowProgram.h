#pragma once

struct CommandLineOptions;
namespace platform {
struct PositionSource;
}

// The window is a program of its own, so that a run that only lists, or only answers --help,
// never loads Qt Gui, Qt Widgets and the window-system libraries. It is found from where this
// program's file lies: installed in the private folder the build names (libexec/tremla beside
// bin), in a build tree next to this program.
inline constexpr const char* windowProgramName = "tremla-window";

// Replaces this process with the window program, given the same arguments (the program's name
// among them). Returns only when that fails, with a message on standard error and exit status 1.
int execWindowProgram(int argc, char** argv, const CommandLineOptions& options,
                      const platform::PositionSource& positionSource);
