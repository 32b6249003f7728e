#pragma once

struct CommandLineOptions;
namespace platform {
struct PositionSource;
}

// Sets up the application with its window and runs its event loop until the window is closed.
// Returns the process's exit status.
int runWindow(int argc, char** argv, const CommandLineOptions& options,
              const platform::PositionSource& positionSource);
