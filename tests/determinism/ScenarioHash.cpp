// Prints a hash of many random galaxies, each as it would be stored. Peers built by different compilers play on the
// same map only if it is the same for all of them; see compare-compilers.

#include "engine/archive/BitStreamArchive.h"
#include "engine/foundation/math/RandomStream.h"
#include "tests/determinism/Hash.h"
#include "tests/support/RandomScenarios.h"

#include <cstdio>

namespace Velk
{
namespace
{

unsigned long long HashGalaxies()
{
    constexpr int seedCount = 200;

    Hash hash;
    RandomStream choices(1);
    for (int seed = 1; seed <= seedCount; ++seed)
    {
        const int playerCount = choices.GetInt(0, normalPlayerCount);
        BitStreamArchive archive;
        GenerateGalaxy(MakeVariedRandomScenario(choices), playerCount, seed).Write(archive);
        for (const int byte : archive.GetMessage())
            hash.Add(byte);
    }
    return hash.Get();
}

} // namespace

} // namespace Velk

int main()
{
    std::printf("%016llx\n", Velk::HashGalaxies());
}
