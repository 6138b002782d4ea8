// Takes libFuzzer's place in the ordinary presets: runs the target once on each file of the command line.

#include "fuzz/support/FuzzTarget.h"
#include "tests/support/TestFiles.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

int main(int argumentCount, char** arguments)
{
    Velk::Require(argumentCount > 1, "the command line names at least one input");

    for (const char* path : std::span(arguments + 1, arguments + argumentCount))
    {
        std::fprintf(stderr, "%s\n", path);
        Velk::Require(std::filesystem::is_regular_file(path), "the input is a file");

        // A block of the exact size, so that the address sanitizer notices a read past the end.
        const std::string bytes = Velk::ReadWholeFile(path);
        const std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
