/*
 * Sends text to the two standard streams through one helper, which flushes each time so that no
 * text waits in a buffer.
 */
#include "platform/os/Console.h"

#include <cstdio>

namespace Velk::Os
{
namespace
{

void Write(std::FILE* stream, std::string_view text)
{
    if (text.empty())
        return;
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

void WriteStandardOutput(std::string_view text)
{
    Write(stdout, text);
}

void WriteDebuggerOutput(std::string_view text)
{
    Write(stderr, text);
}

} // namespace Velk::Os
