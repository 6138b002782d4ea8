/*
 * Starts a program as a child process by fork and execv, sends its standard output and errors to
 * two files, and steers it by signals. The waits poll: output is reread from its file, the end is
 * asked of waitpid. The process ID is the shared state: above 0 the child is not yet reaped;
 * WaitForExit and Kill reap it and set -1, after which the signal methods do nothing.
 */
#include "tests/play/GameProcess.h"

#include "tests/support/TestFiles.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace Velk
{
namespace
{

/// How often a wait looks again.
constexpr std::chrono::milliseconds pollInterval{20};

template<class Condition>
bool PollUntil(std::chrono::seconds timeout, Condition condition)
{
    // The condition is tested before the deadline, so a timeout of 0 still looks once.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

} // namespace

int FindFreePort()
{
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    // Port 0 in the zeroed address lets the kernel pick a free one, which getsockname reads back;
    // on failure the result stays 0.
    if (bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(handle);
    return port;
}

GameProcess::GameProcess(const std::filesystem::path& workingFolder, const std::filesystem::path& streamFolder,
                         const std::vector<std::string>& arguments)
    : GameProcess(GetGameProgramPath(), workingFolder, streamFolder, arguments)
{}

GameProcess::GameProcess(const std::filesystem::path& programPath, const std::filesystem::path& workingFolder,
                         const std::filesystem::path& streamFolder, const std::vector<std::string>& arguments)
    : outputPath(streamFolder / "output"), errorsPath(streamFolder / "errors")
{
    std::filesystem::create_directories(streamFolder);
    const std::string program = programPath.string();
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, which must not change or grow before execv.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    processId = fork();
    // The parent returns here, also when fork fails: its -1 then counts as no process.
    if (processId != 0)
        return;
    // Opened before chdir, so that relative stream paths keep to the parent's folder.
    const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errors = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || errors < 0 || chdir(workingFolder.c_str()) != 0)
        _exit(127);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    execv(program.c_str(), argv.data());
    // _exit skips the exit handlers and stdio buffers copied from the parent; WaitForExit then
    // gives 127.
    _exit(127);
}

GameProcess::~GameProcess()
{
    Kill();
}

bool GameProcess::WaitForOutput(const std::string& text, std::chrono::seconds timeout) const
{
    return PollUntil(timeout, [&] { return GetOutput().find(text) != std::string::npos; });
}

int GameProcess::WaitForExit(std::chrono::seconds timeout)
{
    if (processId <= 0)
        return exitStatus;
    int status = 0;
    const bool hasEnded = PollUntil(timeout, [&] { return waitpid(processId, &status, WNOHANG) == processId; });
    if (!hasEnded)
    {
        Kill();
        return -1;
    }
    // The kernel may give a reaped ID to another process, which a later Kill would hit.
    processId = -1;
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitStatus;
}

long GameProcess::GetResidentKilobytes() const
{
    std::ifstream status("/proc/" + std::to_string(processId) + "/status");
    for (std::string line; processId > 0 && std::getline(status, line);)
    {
        // "VmRSS:   5120 kB" gives 5120: stol skips the blanks and stops at the unit. An ended
        // child not yet reaped has no such line, which gives 0.
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return 0;
}

void GameProcess::Kill()
{
    if (processId <= 0)
        return;
    kill(processId, SIGKILL);
    // SIGKILL cannot be caught and also ends a paused process, so this wait returns.
    waitpid(processId, nullptr, 0);
    processId = -1;
    exitStatus = -1;
}

void GameProcess::Interrupt() const
{
    if (processId > 0)
        kill(processId, SIGINT);
}

void GameProcess::Pause() const
{
    if (processId > 0)
        kill(processId, SIGSTOP);
}

void GameProcess::Resume() const
{
    if (processId > 0)
        kill(processId, SIGCONT);
}

void GameProcess::Terminate() const
{
    if (processId > 0)
        kill(processId, SIGTERM);
}

std::string GameProcess::GetOutput() const
{
    // The child creates the file itself, so it may not exist just after the start.
    return std::filesystem::exists(outputPath) ? ReadWholeFile(outputPath) : std::string();
}

std::string GameProcess::GetErrors() const
{
    return std::filesystem::exists(errorsPath) ? ReadWholeFile(errorsPath) : std::string();
}

std::vector<std::string> GameProcess::GetLinesStartingWith(const std::string& text) const
{
    std::vector<std::string> lines;
    std::istringstream output(GetOutput());
    for (std::string line; std::getline(output, line);)
    {
        if (line.starts_with(text))
            lines.push_back(line);
    }
    return lines;
}

} // namespace Velk
