// Any bytes must be safe to load as a saved game: the game refuses what it cannot play before a tick of it runs, and
// plays what it takes. The seeds are saves that the game program wrote, and text ones of them edited so that a
// reference lies while the form stays whole.

// A run keeps one game, whose pools keep the room of the largest galaxy loaded, and a corpus of inputs of a megabyte.
// Memory: 1024 MB

#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/GameFileCheck.h"
#include "fuzz/support/ResealingMutator.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckGameFile(Velk::SavedGameKind::SaveSinglePlayer, Velk::AsBytes(data, size));
    return 0;
}

// Each change is sealed again, as a forger would seal it, so that what the file says is read rather than refused by its
// digest.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int)
{
    return Velk::MutateAndReseal(data, size, maxSize);
}
