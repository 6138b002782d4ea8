// Any bytes must be safe to play back as a recorded game: the game refuses what it cannot play before a tick of it
// runs, and plays what it takes. The seeds are recordings that the game program wrote.

#include "fuzz/support/FuzzTarget.h"
#include "fuzz/support/GameFileCheck.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckGameFile(Velk::SavedGameKind::RecordSinglePlayer, Velk::AsBytes(data, size));
    return 0;
}
