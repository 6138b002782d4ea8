#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/player/race/PlayerDataDef.h"
#include "game/player/race/PlayerDefEntities.h"
#include "game/player/race/PlayerDiplomacyDef.h"
#include "game/player/research/records/ResearchField.h"
#include "game/rules/records/CapitalShipNameType.h"

namespace Velk
{

/// A race: one that can be played, or a non-player faction such as the pirates.
struct IPlayerDef : Record
{
    void Describe(Fields& fields) override;

    FixedString<256> raceNameStringID;
    bool canColonize = false;
    bool isPsi = false;        ///< What the target filters of abilities can ask for.
    bool isSelectable = false; ///< Whether the lobby offers the race.
    int selectablePriorty = 0; ///< The lobby lists the highest first.
    CapitalShipNameType capitalShipNameType = CapitalShipNameType::Invalid;
    PlayerDefEntities entities;
    PlayerDataDef data;
    PlayerDiplomacyDef diplomacy;
    FixedVector<FixedString<256>, enumCount<ResearchField>> researchFieldTitles;

    // The groups from which a player takes a theme and a picture, unless it has chosen its own.
    FixedString<256> playerThemeGroupName;
    FixedString<256> playerPictureGroupName;
};

} // namespace Velk
