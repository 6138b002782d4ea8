/*
 * Tracks one module's construction and derives what the module can do and yield from that
 * progress, its owner, its buffs and its planet. Progress enters through AddConstructionProgress,
 * which asks CanConstructionProgress first, turns seconds into a share of the build time and
 * passes to CompleteConstruction once the sum reaches 1. The state is two steps, each a share and
 * a game time: the display glides from one to the other, and the earlier one also tells a
 * placeholder from a module under way. Rates and prices read research and bonuses at the time of
 * the call, so nothing is cached here that a change could make stale.
 */
#include "game/planets/modules/IPlanetModule.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IMovingSound.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entity/TutorialEvents.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/records/PlanetBonusType.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"

#include <algorithm>

namespace Velk
{

namespace
{

float GetGameTime()
{
    // Narrowed to float like the stored step times, so that AddConstructionProgress can compare
    // them for equality and recognise a second step within one tick.
    return float(GameClock::Get().GetGameTime());
}

} // namespace

IPlanetModule::IPlanetModule(Entity& owner, const IPlanetModuleDefinition& definition)
    : owner(owner), definition(definition), rotateSoundID(definition.rotateSoundName.View())
{}

IPlanetModule::~IPlanetModule()
{
    // The sound handle is a member and goes with the module, so the fade has to be requested while
    // it still exists.
    StopRotateSound();
}

void IPlanetModule::PlayRotateSound(EntitySoundPlayer& player)
{
    if (rotateSoundID.IsSet())
        player.PlayFadingSoundAtEntity(owner, rotateSoundID, rotateSound);
}

void IPlanetModule::StopRotateSound()
{
    if (rotateSound.IsPlaying())
        SoundSystem::Get().StopWithFadeOut(rotateSound);
}

void IPlanetModule::SetPlanet(Entity* newPlanet, Entity* newResourceAsteroid)
{
    planet = newPlanet;
    resourceAsteroid = newResourceAsteroid;
}

Entity* IPlanetModule::GetOwnerPlayer() const
{
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    // An index of -1 means that no player owns the module. Callers take the null as no research:
    // GetBuildTime and GetPrice then give the definition's own values.
    return owned && owned->GetPlayerIndex() != -1 ? owned->GetPlayer() : nullptr;
}

bool IPlanetModule::IsOwnerFriendOfLocalPlayer() const
{
    const GalaxyViewer& viewer = GetViewerOf(owner);
    if (!viewer.HasPlayer())
        return false;
    if (viewer.IsPlayer(GetOwnerPlayerIndex(&owner)))
        return true;
    Entity* player = GetOwnerPlayer();
    return player && player->GetIPlayer()->GetAlliance().GetIsAlliedToward(viewer.GetPlayerIndex(),
                                                                           AllianceType::CeaseFire, false);
}

bool IPlanetModule::IsFriendlyPlaceHolder() const
{
    // An unowned placeholder is neither friendly nor hidden, since both tests ask for an owner
    // index other than -1. For a viewer without a player, an owned placeholder counts as hidden.
    return IsPlaceHolder() && GetOwnerPlayerIndex(&owner) != -1 && IsOwnerFriendOfLocalPlayer();
}

bool IPlanetModule::IsHiddenPlaceHolder() const
{
    return IsPlaceHolder() && GetOwnerPlayerIndex(&owner) != -1 && !IsOwnerFriendOfLocalPlayer();
}

IPlanetModule::FunctionalState IPlanetModule::GetFunctionalState() const
{
    using enum BuffEntityBoolModifierType;

    // The order decides which reason is given when several hold: a dead module under construction
    // reports Dead, and buffs matter only once it is finished. PhaseOut disables even a module
    // with ImmuneToNonUltimateDisable.
    if (const IDamage* damage = owner.GetIDamage(); damage && damage->IsDead())
        return FunctionalState::Dead;
    if (!isConstructionFinished)
        return FunctionalState::UnderConstruction;
    if (const IBuffContainer* buffs = owner.GetIBuffContainer())
    {
        if (buffs->GetBoolModifier(PhaseOut) ||
            (buffs->GetBoolModifier(DisableModuleFunctionality) && !buffs->GetBoolModifier(ImmuneToNonUltimateDisable)))
            return FunctionalState::Disabled;
    }
    return FunctionalState::Working;
}

float IPlanetModule::GetConstructionPerc() const
{
    if (isConstructionFinished)
        return 1.0f;
    // The display replays the last step over the time that this step took. With 0.2 at 10 s and
    // 0.4 at 12 s, at 13 s the share is (13 - 12) / 2 = 0.5 and the result 0.3. Before the first
    // step both times are equal, which gives 0 and avoids a division by zero.
    const double stepTime = double(nextConstructionPercTime) - prevConstructionPercTime;
    if (!(stepTime > 0.0))
        return 0.0f;
    const double share = std::min(1.0, (double(GetGameTime()) - nextConstructionPercTime) / stepTime);
    return float(prevConstructionPerc + share * (double(nextConstructionPerc) - prevConstructionPerc));
}

float IPlanetModule::GetBuildTime(const IPlanetModuleDefinition& definition, Entity* player)
{
    if (!player)
        return definition.buildTime;
    // The factor is a rate, so it divides: at 1.25, a build time of 50 seconds becomes 40.
    const float factor = player->GetIPlayer()->GetResearch().GetPercentModifierFactor(
        ResearchFloatModifierType::ModuleBuildRateAdjustment);
    return float(double(definition.buildTime) / factor);
}

Price IPlanetModule::GetPrice(const IPlanetModuleDefinition& definition, Entity* player)
{
    const Price& base = definition.basePrice;
    if (!player || !definition.isAffectedBySimilarModuleCostResearch)
        return base;
    const float reduction = player->GetIPlayer()->GetResearch().GetFloatModifier(
        ResearchFloatModifierType::ModuleCostForSimilarTypesAdjustment);
    // The clamp keeps the price between free and the base price: a reduction of 0.25 turns 400
    // credits into 300, one of 1.2 gives 0, and a negative one changes nothing.
    const double factor = std::clamp(1.0 - reduction, 0.0, 1.0);
    return Price(float(base.credits * factor), float(base.metal * factor), float(base.crystal * factor));
}

float IPlanetModule::GetExtractionRate() const
{
    if (!IsWorking() || !resourceAsteroid)
        return 0.0f;
    const IResourceAsteroid* asteroid = resourceAsteroid->GetIResourceAsteroid();
    return asteroid ? asteroid->GetExtractionRate(GetOwnerPlayer()) : 0.0f;
}

float IPlanetModule::GetCultureSpreadRate() const
{
    // Bonus and research multiply instead of adding up: a base of 2 with a planet bonus of 0.5 and
    // a research factor of 1.2 gives 2 * 1.5 * 1.2 = 3.6. Whether the module works is not asked
    // here; PlanetModules::ComputeCultureRatesPerConnection does that.
    double rate = definition.cultureSpreadRate;
    if (const IPlanet* part = planet ? planet->GetIPlanet() : nullptr)
        rate *= PercentModifierFactor(part->GetBonuses().GetBonusValue(PlanetBonusType::AdditiveCultureSpreadPerc,
                                                                       part->GetArtifactLevelStage()));
    if (Entity* player = GetOwnerPlayer())
        rate *= player->GetIPlayer()->GetResearch().GetPercentModifierFactor(
            ResearchFloatModifierType::CultureSpreadRateAdjustment);
    return float(rate);
}

float IPlanetModule::GetPlacementRadius() const
{
    const ISpatial* spatial = owner.GetISpatial();
    const float radius = spatial ? spatial->GetRadius() : 0.0f;
    return float(double(radius) + GameplayConstantsSystem::Get().planetData.placementRadiusOffset);
}

bool IPlanetModule::CanConstructionProgress() const
{
    // AddConstructionProgress asks this at each step, so construction halts while one condition
    // fails and goes on later from the progress it had. Without an owner the prerequisites are not
    // asked, and without a planet the slots are not.
    if (isConstructionFinished)
        return false;
    if (const IScuttle* scuttle = owner.GetIScuttle(); scuttle && scuttle->IsScuttleActive())
        return false;
    if (IBuffContainer* buffs = owner.GetIBuffContainer(); buffs && buffs->IsConstructionDisabled())
        return false;
    if (Entity* player = GetOwnerPlayer();
        player && !player->GetIPlayer()->GetResearch().ArePrerequisitesMet(definition.prerequisites, false))
        return false;
    // Placeholders and the module itself do not count: a placeholder may start while its slots are free.
    const IPlanet* part = planet ? planet->GetIPlanet() : nullptr;
    return !part || part->GetModules().HasFreeModuleSlot(owner.GetDefinition().GetName(), {});
}

float IPlanetModule::GetModuleSetBuildTime() const
{
    const IPlanet* part = planet ? planet->GetIPlanet() : nullptr;
    return part ? part->GetModules().GetModuleBuildTime(owner.GetDefinition().GetName()) : GetBuildTime();
}

void IPlanetModule::AddConstructionProgress(float seconds)
{
    if (!CanConstructionProgress())
        return;
    const float buildTime = GetModuleSetBuildTime();
    // A build time that is not positive leaves nothing to build.
    const float fraction =
        DebugSwitches::Get().instantBuildTimes || !(buildTime > 0.0f) ? 1.0f : float(double(seconds) / buildTime);
    // The hull grows by the same fraction as the progress, so steps that add up to the whole build
    // time add one full maximum, and damage taken meanwhile is not made good.
    if (IDamage* damage = owner.GetIDamage())
        damage->AddHullPoints(float(double(damage->GetMaxHullPoints()) * fraction));
    const float now = GetGameTime();
    // Read before the steps move, because IsPlaceHolder looks at prevConstructionPerc. The first
    // step copies a 0 into it, so the module stops being a placeholder at its second tick of
    // building, or at once if a single step completes it.
    const bool wasPlaceHolder = IsPlaceHolder();
    // Several steps within one tick make one step of the display.
    if (nextConstructionPercTime != now)
    {
        prevConstructionPerc = nextConstructionPerc;
        prevConstructionPercTime = nextConstructionPercTime;
        nextConstructionPercTime = now;
    }
    nextConstructionPerc += fraction;
    if (nextConstructionPerc >= 1.0f)
    {
        CompleteConstruction(GetOwnerPlayer());
        AnnounceCompletion();
    }
    // Players who could not see the placeholder see the module once it has begun.
    if (IOrbitBody* body = planet ? planet->GetIOrbitBody() : nullptr; wasPlaceHolder && !IsPlaceHolder() && body)
    {
        body->GetAllPlayerInfo().RemoveChild(owner);
        body->GetAllPlayerInfo().AddChild(owner);
    }
}

void IPlanetModule::AnnounceCompletion() const
{
    Galaxy* galaxy = owner.GetGalaxy();
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    if (!galaxy || !owned || !galaxy->GetViewer().HearsEventsOf(owned->GetPlayerIndex()))
        return;
    StringSystem& strings = StringSystem::Get();
    FixedString<512> text;
    text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_MODULECOMPLETE"),
                            strings.GetString(definition.nameStringID.View()),
                            planet ? GetEntityName(*planet) : StringView());
    galaxy->GetPlanetSystem().GetNotices().RaiseGameEvent(owned->GetPlayerIndex(), GameEventType::ModuleComplete,
                                                          text.View(), &owner);
}

void IPlanetModule::FinishConstructionInstantly(Entity* player)
{
    if (IDamage* damage = owner.GetIDamage())
    {
        // BuildModule comes here before it sets the new module's owner index, which is why the
        // player arrives as an argument and is not looked up.
        damage->AddHullPoints(damage->GetMaxHullPoints());
        damage->AddShieldPoints(damage->GetMaxShieldPoints());
        if (!(damage->GetMaxHullPoints() > 0.0f))
            damage->Kill();
    }
    CompleteConstruction(player);
}

void IPlanetModule::CompleteConstruction(Entity* player)
{
    // Both shares are set to exactly 1, which also trims a last step that overshot, such as 0.98 +
    // 0.05 = 1.03.
    prevConstructionPerc = 1.0f;
    nextConstructionPerc = 1.0f;
    isConstructionFinished = true;
    prevConstructionPercTime = float(GameClock::Get().GetGameTime());
    nextConstructionPercTime = prevConstructionPercTime;
    Galaxy* galaxy = owner.GetGalaxy();
    // This must follow isConstructionFinished = true: the culture sum skips modules that do not
    // work, and an unfinished one does not.
    if (galaxy && planet && planet->GetIPlanet())
        planet->GetIPlanet()->GetModules().RecomputeCultureRates(galaxy->GetPlayerSystem());
    OnConstructionFinished();
    if (galaxy)
    {
        galaxy->GetListener().RefreshCommandSlots(owner);
        galaxy->GetTutorialEvents().NotifyEvent(GalaxyTutorialEventKind::ModuleFinished,
                                                owner.GetDefinition().GetName(), GetOwnerPlayerIndex(&owner));
    }
    if (IPlayer* owningPlayer = player ? player->GetIPlayer() : nullptr)
        owningPlayer->GetResearch().RefreshFieldInfos();
}

void IPlanetModule::DescribeState(Fields& fields)
{
    // Owner, definition and sound ID are left out because the constructor supplies them.
    fields("Planet", ArchivableEntityPtr(planet, EntityKinds::planet));
    fields("resourceAsteroid", ArchivableEntityPtr(resourceAsteroid, EntityKinds::resourceAsteroid));
    fields("IsConstructionFinished", isConstructionFinished);
    fields("prevConstructionPerc", prevConstructionPerc, proportion);
    fields("nextConstructionPerc", nextConstructionPerc, proportion);
    fields("prevConstructionPercTime", prevConstructionPercTime, GameClock::timeBounds);
    fields("nextConstructionPercTime", nextConstructionPercTime, GameClock::timeBounds);
}

} // namespace Velk
