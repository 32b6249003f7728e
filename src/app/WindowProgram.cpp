/*
 * Replaces the running process with the window program, looked for next to this program's own
 * file: first in the subfolder TREMLA_WINDOW_PROGRAM_FOLDER, then in the same folder. A successful
 * execv() does not come back, so each return here is a failure, told on stderr, with 1 as the
 * result.
 */
#include "app/WindowProgram.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

int execWindowProgram(int, char** argv, const CommandLineOptions&, const platform::PositionSource&)
{
    char self[PATH_MAX];
    // readlink() writes no terminating zero, so the path is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        std::fprintf(stderr, "tremla: cannot open the window: this program's file is unknown: %s\n",
                     std::strerror(errno));
        return 1;
    }
    const std::string path(self, static_cast<std::size_t>(length));
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const std::vector<std::string> candidates{
        folder + TREMLA_WINDOW_PROGRAM_FOLDER + "/" + windowProgramName,
        folder + windowProgramName};
    // A successful execv() drops unwritten stdio buffers, so they are flushed first.
    std::fflush(nullptr);
    for (const std::string& candidate : candidates) {
        execv(candidate.c_str(), argv);
        // Only ENOENT moves on to the next candidate; another error, such as a denied permission,
        // ends the attempt.
        if (errno != ENOENT) {
            std::fprintf(stderr, "tremla: cannot open the window: %s: %s\n", candidate.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    std::fprintf(stderr, "tremla: cannot open the window: the window program is missing (%s, %s)\n",
                 candidates[0].c_str(), candidates[1].c_str());
    return 1;
}
