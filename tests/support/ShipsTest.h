#pragma once

#include "tests/support/PlayersTest.h"

#include <functional>
#include <string_view>

namespace Velk
{

class Entity;
struct Vector3;

/// A galaxy of players whose every entity is of the game's own classes.
class ShipsTest : public PlayersTest
{
protected:
    /// `alsoBeforeLoading` runs once the data are in the working folder, before the definitions are loaded.
    explicit ShipsTest(const std::function<void()>& alsoBeforeLoading = {});

    static constexpr std::string_view capitalShipName = "CapitalShipTechBattleship";
    static constexpr std::string_view frigateName = "FrigateTechLight";

    /// Made, added, given to the owner (-1 for none) and placed.
    Entity& CreateShip(std::string_view definitionName, int ownerIndex, const Vector3& position);
};

} // namespace Velk
