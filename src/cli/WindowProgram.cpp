/*
 * Finds the window program from the path of the running executable and replaces this process with
 * it, trying the installed folder before the build tree.
 */
#include "cli/WindowProgram.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

int execWindowProgram(int, char** argv, const CommandLineOptions&, const platform::PositionSource&)
{
    char self[PATH_MAX];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        std::fprintf(stderr, "tremla: cannot open the window: this program's file is unknown: %s\n",
                     std::strerror(errno));
        return 1;
    }
    const std::string path(self, static_cast<std::size_t>(length));
    // Keeps the last slash: /usr/bin/tremla gives /usr/bin/.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // Installed, in the private folder; in a build tree, next to this program.
    const std::string installed = folder + TREMLA_WINDOW_PROGRAM_FOLDER + "/" + windowProgramName;
    const std::string beside = folder + windowProgramName;
    // Unwritten stdio buffers are lost when execv replaces the process.
    std::fflush(nullptr);
    for (const std::string* candidate : {&installed, &beside}) {
        execv(candidate->c_str(), argv);
        // execv returns only on failure; a path that does not exist leads to the next candidate,
        // any other error ends the search.
        if (errno != ENOENT && errno != ENOTDIR) {
            std::fprintf(stderr, "tremla: cannot open the window: %s: %s\n", candidate->c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    std::fprintf(stderr, "tremla: cannot open the window: the window program is missing (%s, %s)\n",
                 installed.c_str(), beside.c_str());
    return 1;
}
