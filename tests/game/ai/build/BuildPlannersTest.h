#pragma once

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/missions/IMission.h"
#include "tests/support/ComputerPlayersTest.h"

#include <string>
#include <vector>

namespace Velk
{

/// Player 0 with a home planet, its research and room in its supply, and player 1 with a planet at the same star;
/// both are computer players whose planners the tests drive by hand.
class BuildPlannersTest : public ComputerPlayersTest
{
protected:
    BuildPlannersTest()
    {
        Entity& star = CreateStar({});
        Entity& home = CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
        homeId = home.GetID();
        GetPlayer(0).SetHomePlanet(&home);
        Entity& enemy = CreatePlanet(star, {-100000.0f, 0.0f, 0.0f}, 1);
        enemyId = enemy.GetID();
        for (int index : {0, 1})
        {
            GetPlayer(index).GetResearch().CreateSubjects();
            GetPlayer(index).GetResearch().RecalculateModifiers(false);
            GetPlayer(index).GetResearch().RecalculateModifiers(true);
            GetPlayer(index).GetEconomy().RecalculateHighestPrices();
            GetPlayer(index).GetEconomy().RecalculateUsedShipSlots();
            GetAI(index).GetBuildAI().GetResearchPlanner().ClassifyResearchSubjects();
        }
        GetGalaxy().FlushAddedEntities();
        PlayerEconomyShipSlots& slots = GetPlayer(0).GetEconomy().GetShipSlots();
        slots.maxSupplySlots = slots.maxQueuedSupplySlots = 100.0f;
        slots.maxCapitalShipSlots = slots.maxQueuedCapitalShipSlots = 3;
    }

    /// A capital ship of its own, so that no other is wanted while no factory makes the supply frigate-heavy.
    void OwnCapitalShip() { CreateShipAt("CapitalShipTechBattleship", GetHome(), 0); }

    /// The first seed from which the simulation stream's next pick among `count` is `index`.
    static void SeedForPick(int count, int index)
    {
        for (int seed = 1;; ++seed)
        {
            RandomStream probe(seed);
            if (GetRandomIndex(count, probe) == index)
            {
                RandomStreams::Get().simulation.SetSeed(seed);
                return;
            }
        }
    }

    Entity& GetHome() { return *GetGalaxy().FindEntityById(homeId); }
    Entity& GetEnemyPlanet() { return *GetGalaxy().FindEntityById(enemyId); }
    BuildShipsAI& Ships() { return GetAI(0).GetBuildAI().GetShipsPlanner(); }

    /// A finished factory of player 0 at its home planet.
    void AddFactory(std::string_view definition)
    {
        Entity& module = CreateModule(definition, GetHome(), 0);
        module.GetIPlanetModule()->SetPlanet(&GetHome(), nullptr);
        module.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(0).GetEntity());
        GetGalaxy().FlushAddedEntities();
    }

    void GiveCredits(float credits)
    {
        GetPlayer(0).GetEconomy().AddResource(ResourceType::Credits, credits);
        GetPlayer(0).GetEconomy().AddResource(ResourceType::Metal, 5000.0f);
        GetPlayer(0).GetEconomy().AddResource(ResourceType::Crystal, 5000.0f);
    }

    static std::vector<std::string> Names(const EntityList& list)
    {
        std::vector<std::string> names;
        for (const Entity* entry : list)
            names.push_back(ToUtf8(entry->GetDefinition().GetName().GetName()));
        return names;
    }

    /// An attack mission of player 0 against the enemy planet.
    IMission& AddAttackMission()
    {
        Entity* mission = GetAI(0).GetMissionManagement().AddAttackMission(&GetEnemyPlanet(), nullptr,
                                                                           MissionAttackType::AttackPlanet);
        return *mission->GetIMission();
    }

    FleetInfo& KnownEnemies() { return GetKnowledge(GetEnemyPlanet(), 0).lastDetectedFleetInfoOfEnemyEntities; }

    int homeId = -1;
    int enemyId = -1;
};

} // namespace Velk
