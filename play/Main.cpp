/*
 * Passes the command line, program name included, to RunGameProgram, whose result becomes the exit
 * code.
 */
#include "play/GameProgram.h"

#include <string_view>
#include <vector>

int main(int argumentCount, char** arguments)
{
    const std::vector<std::string_view> commandLine(arguments, arguments + argumentCount);
    return Velk::RunGameProgram(commandLine);
}
