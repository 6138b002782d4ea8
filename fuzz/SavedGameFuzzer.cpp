// Any bytes must be safe to load as a saved game: the game refuses what it cannot play before a tick of it runs, and
// plays what it takes. The seeds are saves that the game program wrote.

#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/GameFileCheck.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckGameFile(Velk::SavedGameKind::SaveSinglePlayer, Velk::AsBytes(data, size));
    return 0;
}
