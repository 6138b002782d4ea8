#pragma once

#include <string>

namespace Velk
{

/// An X server of its own for the tests of the window: Xvfb on a free display number, with OpenGL drawn by Mesa's
/// software renderer. It lives as long as the test program.
class VirtualDisplay
{
public:
    /// Starts it on first use. Empty when it runs; otherwise why not, for the message of a skipped test.
    static const std::string& Start();

    ~VirtualDisplay();

private:
    VirtualDisplay();

    int serverProcess = -1;
    std::string failure;
};

} // namespace Velk
