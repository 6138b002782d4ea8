/*
 * Sums what a planet's bonuses give at an exploration level, and announces those that a new level
 * brings to light. The sums share one visitor that skips bonuses not yet reached. The list holds
 * plain entity pointers, while the entities themselves live in the galaxy, so emptying the list
 * also asks the galaxy to remove them.
 */
#include "game/planets/bonuses/PlanetBonuses.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/bonuses/IPlanetBonus.h"
#include "game/planets/bonuses/IPlanetBonusDefinition.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/records/PercentModifier.h"

namespace Velk
{
namespace
{

/// The bonuses that count at the level, in list order.
template<class Visit>
void ForEachCountingBonus(const EntityList& bonuses, int explorationLevel, Visit visit)
{
    for (Entity* entity : bonuses)
    {
        const IPlanetBonus* bonus = entity->GetIPlanetBonus();
        if (bonus && bonus->GetUpgradeLevelNeeded() <= explorationLevel)
            visit(bonus->GetDefinition());
    }
}

} // namespace

PlanetBonuses::~PlanetBonuses()
{
    RemoveAllBonuses();
}

float PlanetBonuses::GetBonusValue(PlanetBonusType kind, int explorationLevel) const
{
    float sum = 0.0f;
    // Float sums depend on the order of adding, so visiting in list order gives equal lists equal
    // results.
    ForEachCountingBonus(bonuses, explorationLevel,
                         [&](const IPlanetBonusDefinition& bonus) { sum += bonus.floatBonuses[kind]; });
    return sum;
}

float PlanetBonuses::GetBonusFactor(PlanetBonusType kind, int explorationLevel) const
{
    // A sum of 0.25 gives 1.25, and a sum of -0.25 gives 1 / 1.25 = 0.8.
    return PercentModifierFactor(GetBonusValue(kind, explorationLevel));
}

int PlanetBonuses::GetIntBonusValue(PlanetIntBonusType kind, int explorationLevel) const
{
    int sum = 0;
    ForEachCountingBonus(bonuses, explorationLevel,
                         [&](const IPlanetBonusDefinition& bonus) { sum += bonus.intBonuses[kind]; });
    return sum;
}

bool PlanetBonuses::DiscoverBonuses(int level, PlanetNotices& notices) const
{
    const IPlayerOwned* owned = planet.GetIPlayerOwned();
    const int ownerIndex = owned ? owned->GetPlayerIndex() : -1;
    const bool isHeard = GetViewerOf(planet).HearsEventsOf(ownerIndex);
    bool discovered = false;
    for (Entity* entity : bonuses)
    {
        const IPlanetBonus* bonus = entity->GetIPlanetBonus();
        // Only an exact match counts, so this has to be called for each level reached: going from
        // 1 to 3 with a single call for 3 passes over a bonus that needs 2.
        if (!bonus || bonus->GetUpgradeLevelNeeded() != level)
            continue;
        // Set before the test of isHeard, so the result does not depend on who is viewing; only
        // the message does.
        discovered = true;
        if (isHeard)
        {
            StringSystem& strings = StringSystem::Get();
            FixedString<512> text;
            text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_BONUSDISCOVERED"),
                                    strings.GetString(bonus->GetDefinition().nameStringID.View()),
                                    GetEntityName(planet));
            notices.RaiseGameEvent(ownerIndex, GameEventType::BonusDiscovered, text.View(), &planet);
        }
    }
    return discovered;
}

void PlanetBonuses::RemoveAllBonuses()
{
    // A bonus that is in no galaxy needs no removal and just leaves the list.
    for (Entity* bonus : bonuses)
        if (Galaxy* galaxy = bonus->GetGalaxy())
            galaxy->RemoveEntity(*bonus);
    bonuses.Clear();
}

void PlanetBonuses::Describe(Fields& fields)
{
    fields("bonusesCount", ArchivableEntityPtrList(bonuses, EntityKinds::planetBonus));
}

} // namespace Velk
