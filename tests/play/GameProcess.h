#pragma once

// Game programs that run beside the test, each a process of its own, and what they print.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{

/// Long enough for any event of a short game on a loaded machine; reaching it is a failure.
constexpr std::chrono::seconds processEventTimeout{120};

/// A loopback port that nothing listens on now.
int FindFreePort();

/// The game program, started in the folder with the arguments; its output and errors go to files of its own folder.
/// Destroying it kills a process that still runs.
class GameProcess
{
public:
    GameProcess(const std::filesystem::path& workingFolder, const std::filesystem::path& streamFolder,
                const std::vector<std::string>& arguments);

    /// Another program of the build, such as the tests' lobby service.
    GameProcess(const std::filesystem::path& program, const std::filesystem::path& workingFolder,
                const std::filesystem::path& streamFolder, const std::vector<std::string>& arguments);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Whether a line of the output holds the text before the timeout.
    [[nodiscard]] bool WaitForOutput(const std::string& text, std::chrono::seconds timeout = processEventTimeout) const;

    /// The exit status, or -1 when the process does not end before the timeout or was killed.
    int WaitForExit(std::chrono::seconds timeout = processEventTimeout);

    /// At once, as a crash would end it.
    void Kill();

    /// As Ctrl-C in its terminal does.
    void Interrupt() const;

    /// Stops the process where it is, as a machine that hangs, and lets it run on.
    void Pause() const;
    void Resume() const;

    /// As the system asks every process to end when it shuts down.
    void Terminate() const;

    /// The memory that the running process holds, in kilobytes; 0 once it has ended.
    long GetResidentKilobytes() const;

    std::string GetOutput() const;
    std::string GetErrors() const;

    /// The output's lines that begin with the text.
    std::vector<std::string> GetLinesStartingWith(const std::string& text) const;

private:
    std::filesystem::path outputPath;
    std::filesystem::path errorsPath;
    int processId = -1;
    int exitStatus = -1;
};

} // namespace Velk
