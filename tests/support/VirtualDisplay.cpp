#include "tests/support/VirtualDisplay.h"

#include <dlfcn.h>
#include <glob.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

namespace Velk
{
namespace
{

constexpr int startTimeoutMilliseconds = 20000;

/// Whether a program of this name lies on the PATH.
bool IsOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    std::size_t start = 0;
    while (start <= folders.size())
    {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

/// Mesa unloads its driver when the process ends, before the sanitizer build's leak check, which could then name
/// neither the driver nor the suppression of what the driver keeps for the life of the process.
void KeepSoftwareRendererLoaded()
{
    glob_t drivers = {};
    if (glob("/usr/lib/*/dri/swrast_dri.so", 0, nullptr, &drivers) == 0)
    {
        for (std::size_t index = 0; index < drivers.gl_pathc; ++index)
            dlopen(drivers.gl_pathv[index], RTLD_NOW | RTLD_NODELETE);
    }
    globfree(&drivers);
}

} // namespace

const std::string& VirtualDisplay::Start()
{
    static const VirtualDisplay display;
    return display.failure;
}

VirtualDisplay::VirtualDisplay()
{
    if (!IsOnPath("Xvfb"))
    {
        failure = "Xvfb is not installed (Debian's package xvfb), so there is no display to test on.";
        return;
    }

    std::array<int, 2> pipeEnds = {};
    if (pipe(pipeEnds.data()) != 0)
    {
        failure = "No pipe to hear Xvfb's display number on.";
        return;
    }
    serverProcess = fork();
    if (serverProcess == 0)
    {
        close(pipeEnds[0]);
        // Xvfb writes the number of the display that it found free once it listens there.
        const std::string displayFd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);

    // The number comes before a line's end, which may come in a write of its own: the pipe stays open until then, since
    // Xvfb stops when it cannot write.
    std::string number;
    pollfd answer = {pipeEnds[0], POLLIN, 0};
    char character = 0;
    while (!number.ends_with('\n') && poll(&answer, 1, startTimeoutMilliseconds) == 1 &&
           read(pipeEnds[0], &character, 1) == 1)
        number += character;
    close(pipeEnds[0]);
    if (!number.ends_with('\n'))
    {
        failure = "Xvfb did not start.";
        return;
    }

    const std::string display = ":" + std::to_string(std::atoi(number.c_str()));
    setenv("DISPLAY", display.c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("WAYLAND_DISPLAY");
    KeepSoftwareRendererLoaded();
}

VirtualDisplay::~VirtualDisplay()
{
    if (serverProcess <= 0)
        return;
    kill(serverProcess, SIGTERM);
    waitpid(serverProcess, nullptr, 0);
}

} // namespace Velk
