/*
 * Asks the kernel about the running process, hands memory back to it and starts other programs.
 * The measuring functions share no state and answer zero when their query fails, so a caller
 * cannot tell a failure from a true zero. PageRoom maps its pages in the constructor and unmaps
 * them in the destructor, apart from the heap that ReturnFreeMemory trims.
 */
#include "platform/os/Process.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace Velk::Os
{

std::int64_t GetPeakMemoryBytes()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    // Linux counts the resident set in kibibytes.
    constexpr std::int64_t bytesPerKibibyte = 1024;
    return std::int64_t(usage.ru_maxrss) * bytesPerKibibyte;
}

std::chrono::nanoseconds GetThreadProcessorTime()
{
    timespec time{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time) != 0)
        return {};
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::int64_t GetResidentMemoryBytes()
{
    // The second number of the file is the resident set, in pages.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    long long totalPages = 0;
    long long residentPages = 0;
    const bool isRead = std::fscanf(statm, "%lld %lld", &totalPages, &residentPages) == 2;
    std::fclose(statm);
    // With pages of 4096 bytes, 2560 resident pages give 10485760.
    return isRead ? residentPages * std::int64_t(sysconf(_SC_PAGESIZE)) : 0;
}

void ReturnFreeMemory()
{
    // Without a pad: nothing is kept at the top of the heap for the next allocations.
    malloc_trim(0);
}

PageRoom::PageRoom(std::size_t size)
{
    // mmap refuses a length of zero.
    if (size == 0)
        return;
    void* const pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages != MAP_FAILED)
        bytes = std::span(static_cast<char*>(pages), size);
}

PageRoom::~PageRoom()
{
    // Empty after a failed mapping and after a move, so each mapping is given back once, by its
    // last owner.
    if (!bytes.empty())
        munmap(bytes.data(), bytes.size());
}

bool StartDetachedProcess(std::span<const std::string> arguments)
{
    if (arguments.empty())
        return false;
    // Borrows the caller's strings, which outlive the call.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The list carries no count; this null ends it.
    argv.push_back(nullptr);
    pid_t child = 0;
    return posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ) == 0;
}

} // namespace Velk::Os
