/*
 * Looks up a matched game's teams by using the type number as an index into a fixed table.
 */
#include "game/rules/records/MatchedGameType.h"

#include <iterator>

namespace Velk
{
namespace
{

// The position is the type number, so reordering entries changes what existing numbers mean.
constexpr MatchedGameType matchedGameTypes[] = {{2, 1}, {2, 2}, {4, 2}, {2, 3}, {2, 4}, {2, 5}, {4, 1},
                                                {8, 1}, {2, 2}, {4, 2}, {2, 3}, {2, 4}, {2, 5}};

} // namespace

std::optional<MatchedGameType> MatchedGameType::Find(int type)
{
    if (type < 0 || type >= std::ssize(matchedGameTypes))
        return std::nullopt;
    return matchedGameTypes[type];
}

} // namespace Velk
