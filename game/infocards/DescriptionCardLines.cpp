/*
 * Adds the descriptive part of an info card: research state and effects, weapons, asteroid yield,
 * counter and description texts, and the input rows of actions. The functions write through one
 * shared card context and return early when the entity lacks the part they need. For research,
 * AddResearchSubjectSection is the entry that puts the level, cost and progress rows in order
 * before the modifier and unlock rows; the labs and artifact status rows are separate calls. An
 * undiscovered artifact gives away neither its description nor its research rows. Description
 * texts are found by string id, where an empty id means that there is nothing to write.
 */
#include "engine/foundation/math/Scalar.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/abilities/records/UseCostType.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/combat/CannonShell.h"
#include "game/entitytypes/ships/FighterDef.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/ActionInfoCardRows.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/EntityInfoCardSections.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/ResearchInfoCard.h"
#include "game/infocards/UserInputActionInfoCard.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/player/research/records/ResearchField.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/cargo/ICargoShipDef.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/ICapitalShipDefinition.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/IFrigateDefinition.h"
#include "game/units/ships/IModuleConstructor.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"
#include "game/units/weapons/IWeapon.h"
#include "game/units/weapons/IWeaponDefinition.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "game/units/weapons/records/WeaponClassType.h"

#include <cmath>

namespace Velk
{
namespace
{

constexpr StringView outputNeededId = u"IDS_INFOCARD_LABEL_RESEARCHSUBJECTOUTPUTNEEDED";
constexpr StringView outputNeededPluralId = u"IDS_INFOCARD_LABEL_RESEARCHSUBJECTOUTPUTNEEDEDPLURAL";
constexpr StringView neededManyRoleTypesId = u"IDS_INFOCARD_LABEL_RESEARCHSUBJECTNEEDEDMANYROLETYPES";
constexpr StringView artifactUndiscoveredId = u"IDSInfoCardArtifactUndiscoveredDesc";
constexpr StringView artifactUnownedId = u"IDSInfoCardArtifactUnownedStatus";
constexpr StringView subjectLevelId = u"IDS_INFOCARD_LABEL_RESEARCHSUBJECTLEVEL";
constexpr StringView upgradeCostId = u"IDS_INFOCARD_RESEARCHSUBJECT_UPGRADECOST";
constexpr StringView upgradeTimeId = u"IDS_INFOCARD_LABEL_RESEARCHSUBJECTUPGRADETIME";
constexpr StringView upgradeProgressId = u"IDS_INFOCARD_LABEL_RESEARCHSUBJECTUPGRADEPERC";
constexpr StringView weaponId = u"IDS_INFOCARD_WEAPONNAMEANDDPS";
constexpr StringView asteroidRateId = u"IDS_ENTITYINFOCARD_RESOURCEASTEROID_RATE";

/// An artifact that the player never owned tells nothing of its research.
bool IsUndiscoveredArtifact(const IResearchSubject& subject)
{
    return subject.IsArtifactMissing();
}

bool ArePendingShown(const EntityInfoCardContext& context)
{
    return context.GetEnvironment().arePendingValuesShown;
}

/// The name of the module that the race of the subject's owner builds as a lab of the kind.
StringView FindLabName(const EntityInfoCardContext& context, PlanetModuleRoleType labType)
{
    Entity* owner = GetOwnerPlayer(&context.entity);
    if (!owner)
        return {};
    // The first module listed for the role stands for the lab's name. A race without a module for
    // that role gives an empty name, and Front is not called on an empty list.
    const auto& modules = owner->GetIPlayer()->GetRace().entities.planetModuleInfo.modulesByRole[labType];
    if (modules.IsEmpty())
        return {};
    Entity* prototype = EntitySystem::Get().ResolveDefName(modules.Front(), context.GetLocalPlayerIndex());
    const IPlanetModule* module = prototype ? prototype->GetIPlanetModule() : nullptr;
    return module ? GetInfoCardText(module->GetDefinition().nameStringID) : StringView();
}

/// The counter description of a squad's fighters, or of a frigate; empty for other kinds.
StringView FindCounterDescriptionId(Entity& entity)
{
    // A squad is described by the fighters it launches, so its text comes from the fighter
    // definition that it names, not from its own.
    if (const ISquad* squad = entity.GetISquad())
    {
        const EntityDefName& fighterName = squad->GetSquadDefinition().fighterType;
        const EntityDef* definition =
            fighterName.IsSet() ? EntitySystem::Get().ResolveDefinition(fighterName) : nullptr;
        // The entity type is checked before the cast below, because static_cast does not check it
        // and would misread a definition of another kind.
        if (!definition || definition->GetEntityType() != EntityType::Fighter)
            return {};
        return static_cast<const FighterDef&>(*definition).counterDescriptionStringId;
    }
    if (const IFrigate* frigate = entity.GetIFrigate())
        return frigate->GetFrigateDefinition().counterDescriptionStringId;
    return {};
}

// Picks the id by the first part found on the entity, and gives an empty id for kinds without a
// description. Whether the card may show a description at all is left to AddDescriptionLine.
StringView FindDescriptionId(const EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    if (const ICapitalShip* ship = entity.GetICapitalShip())
        return ship->GetCapitalShipDefinition().descriptionStringId;
    if (const IFrigate* frigate = entity.GetIFrigate())
        return frigate->GetFrigateDefinition().descriptionStringId;
    if (const IPlanetModule* module = entity.GetIPlanetModule())
        return module->GetDefinition().descriptionStringID;
    if (const ISquad* squad = entity.GetISquad())
        return squad->GetSquadDefinition().descriptionStringId;
    // A live ability that is toggled on describes what it is doing now, while an upgrade preview
    // uses the general text even then.
    if (const IAbility* ability = entity.GetIAbility())
        return !context.isUpgradePreview && ability->IsToggledOn()
                   ? ability->GetAction().toggleStateOnDescStringID.View()
                   : ability->GetDefinition().descStringID.View();
    if (const IResearchSubject* subject = entity.GetIResearchSubject())
        return IsUndiscoveredArtifact(*subject) ? StringView() : subject->GetDefinition().descriptionStringID.View();
    // The cast needs the exact entity type, so having a cannon shell part is not enough on its
    // own.
    if (entity.GetICannonShell() && entity.GetEntityType() == EntityType::CannonShell)
        return static_cast<const CannonShell&>(entity).GetCannonShellDef().cannonShell.descriptionStringId;
    if (const IResourceAsteroid* asteroid = entity.GetIResourceAsteroid())
        return asteroid->GetDefinition().descStringID;
    return {};
}

} // namespace

// Tells how many labs the subject's tier calls for, until the subject is at its maximum level. The
// number comes from the gameplay constants, not from the count of labs that the player owns.
void AddResearchLabsNeededLine(EntityInfoCardContext& context)
{
    const IResearchSubject* subject = context.entity.GetIResearchSubject();
    if (!subject || subject->IsAtMaxLevel())
        return;
    const IResearchSubjectDefinition& definition = subject->GetDefinition();
    const ResearchLabTypes labs = GetLabTypesForResearchField(definition.researchField);
    const auto& tierLabCounts = GameplayConstantsSystem::Get().researchData.tierLabCount;
    // The tier is an index into the lab counts, so it must be checked on both sides before the
    // read below. A field without lab types has nothing to name and gets no row.
    if (labs.IsEmpty() || definition.tier < 0 || definition.tier >= int(tierLabCounts.size()))
        return;
    const int needed = tierLabCounts[definition.tier];
    const InfoCardStringInfo count = MakeInfoCardNumberItem("%d", needed, context.GetHighlightColor());
    // The whole row turns to the negative colour while the tier is not available; the number keeps
    // its highlight.
    const Color colour = subject->IsTierAvailable(true) ? context.GetNormalColor() : context.GetNegativeColor();
    // A single lab type can be named, in singular or plural by the number needed. With several
    // types no one name fits, so the row gives only the count.
    if (labs.GetCount() == 1)
        context.AddRowInColor(
            needed == 1 ? outputNeededId : outputNeededPluralId, colour,
            {count, MakeInfoCardTextItem(FindLabName(context, labs[0]), context.GetHighlightColor())});
    else
        context.AddRowInColor(neededManyRoleTypesId, colour, {count});
}

// An artifact has three states here: undiscovered gives a wrapped text, discovered but owned by
// nobody gives a line and a gap, and owned gives nothing. Subjects that are not artifacts are
// passed over.
void AddArtifactStatusLine(EntityInfoCardContext& context)
{
    const IResearchSubject* subject = context.entity.GetIResearchSubject();
    if (!subject || !subject->IsArtifact())
        return;
    if (IsUndiscoveredArtifact(*subject))
        AddInfoCardWrappedText(context.GetHighlightColor(), context.card, GetInfoCardText(artifactUndiscoveredId));
    else if (subject->GetArtifactOwnershipCount() <= 0)
    {
        AddInfoCardTextLine(context.GetNegativeColor(), context.card, GetInfoCardText(artifactUnownedId));
        context.AddCategoryGap();
    }
}

void AddResearchSubjectLevelLine(EntityInfoCardContext& context)
{
    const IResearchSubject* subject = context.entity.GetIResearchSubject();
    if (!subject || IsUndiscoveredArtifact(*subject))
        return;
    // Shows the level reached and then the maximum, such as 2 and 5, both in the normal colour.
    context.AddRow(
        subjectLevelId,
        {MakeInfoCardNumberItem("%d", subject->GetEffectiveLevel(), context.GetNormalColor()),
         MakeInfoCardNumberItem("%d", subject->GetDefinition().maxNumResearchLevels, context.GetNormalColor())});
    context.AddCategoryGap();
}

// Shows the price and time of the next level, and nothing once no level is left to buy.
void AddResearchUpgradeCostLines(EntityInfoCardContext& context)
{
    const IResearchSubject* subject = context.entity.GetIResearchSubject();
    // With pending values shown, queued orders count as well: a subject whose last level is
    // already ordered loses these rows before the research is done. The price is asked with the
    // same setting, so that test and price agree.
    if (!subject || subject->IsAtMaxLevelAfter(ArePendingShown(context)))
        return;
    InfoCardStringInfo price;
    price.InitPrice(subject->GetNextLevelPrice(ArePendingShown(context)), false);
    context.AddRow(upgradeCostId, {price});
    context.AddRow(upgradeTimeId,
                   {MakeInfoCardNumberItem("%.0f", subject->GetNextUpgradeTime(), context.GetHighlightColor())});
    context.AddCategoryGap();
}

void AddResearchUpgradeProgressLine(EntityInfoCardContext& context)
{
    const IResearchSubject* subject = context.entity.GetIResearchSubject();
    // Progress has a meaning only while at least one level is queued, so an idle subject shows no
    // percentage.
    if (!subject || subject->GetQueuedLevels() <= 0)
        return;
    context.AddRow(upgradeProgressId,
                   {MakeInfoCardPercentItem(subject->GetUpgradeProgress(), context.GetHighlightColor())});
    context.AddCategoryGap();
}

// Undiscovered artifacts stop here and show none of their effects. Discovered ones skip the level,
// cost and progress rows, but get the modifier and unlock rows like any other subject.
void AddResearchSubjectSection(EntityInfoCardContext& context)
{
    const IResearchSubject* subject = context.entity.GetIResearchSubject();
    if (!subject || IsUndiscoveredArtifact(*subject))
        return;
    if (!subject->IsArtifact())
    {
        context.AddCategoryGap();
        // When the subject is inactive for want of tier labs, the three upgrade rows are held
        // back, while the effects below still show.
        if (!subject->IsInactiveForMissingTierLabs())
        {
            AddResearchSubjectLevelLine(context);
            AddResearchUpgradeCostLines(context);
            AddResearchUpgradeProgressLine(context);
        }
    }
    // The research rows take their own context, built around the same card, so they land after the
    // rows added above.
    const ResearchInfoCardContext research(context.card, context.entity);
    AddResearchModifierRows(research);
    AddResearchUnlockRow(research);
}

// Returns whether the entity has weapons, in which case each of them has got a row. A weapon with
// 12.5 damage per second reads 12 and one with 13.5 reads 14.
bool AddWeaponLines(EntityInfoCardContext& context)
{
    const IWeaponOwner* owner = context.entity.GetIWeaponOwner();
    if (!owner || owner->GetWeapons().IsEmpty())
        return false;
    for (Entity* weaponEntity : owner->GetWeapons())
    {
        const IWeapon* weapon = weaponEntity->GetIWeapon();
        // A weapon entity may lack its weapon part or definition. The row is still added, with an
        // empty class name, and with 0 damage when the part is missing.
        const IWeaponDefinition* definition = weapon ? weapon->GetDefinition() : nullptr;
        const StringView classId =
            definition ? GetWeaponClassTypeStringId(definition->damageEnums.weaponClass) : StringView();
        // Halves go to the even integer.
        const int damagePerSecond = weapon ? ToInt(std::nearbyint(double(weapon->GetDamagePerSecond()))) : 0;
        context.AddRow(weaponId, {MakeInfoCardStringIdItem(classId, context.GetNormalColor()),
                                  MakeInfoCardNumberItem("%d", damagePerSecond, context.GetHighlightColor())});
    }
    return true;
}

void AddResourceAsteroidRateLine(EntityInfoCardContext& context)
{
    const IResourceAsteroid* asteroid = context.entity.GetIResourceAsteroid();
    if (!asteroid)
        return;
    // The rate is asked for the local player, so the same asteroid may read differently for
    // another viewer.
    context.AddRow(asteroidRateId,
                   {MakeInfoCardNumberItem("%.2f", asteroid->GetExtractionRate(context.GetLocalPlayer()),
                                           context.GetSubValueColor())});
    context.AddCategoryGap();
}

// Applies to prototypes only, and of those just squads and frigates can have such a text. Module
// constructors are left out even if their definition holds one.
void AddCounterDescriptionLine(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    if (!context.isPrototype || IsModuleConstructor(entity))
        return;
    // A ship with a real cargo type is left out too. One whose cargo type is Invalid counts as an
    // ordinary ship and goes on.
    if (const ICargoShip* cargo = entity.GetICargoShip();
        cargo && cargo->GetCargoShipDefinition().cargoType != CargoType::Invalid)
        return;
    const StringView id = FindCounterDescriptionId(entity);
    if (id.empty())
        return;
    AddInfoCardWrappedText(context.GetPositiveColor(), context.card, GetInfoCardText(id));
    context.AddCategoryGap();
}

// Writes the entity's description as wrapped text, followed by a gap. The id may come back empty,
// as for an undiscovered artifact, and then neither is added.
void AddDescriptionLine(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    // Prototypes of every kind qualify, but among live entities only research subjects, abilities,
    // asteroids and cannon shells. A live ship or module therefore shows no description.
    const bool isDescribed = context.isPrototype || entity.GetIResearchSubject() || entity.GetIAbility() ||
                             entity.GetIResourceAsteroid() || entity.GetICannonShell();
    if (!isDescribed)
        return;
    const StringView id = FindDescriptionId(context);
    if (id.empty())
        return;
    AddInfoCardWrappedText(context.GetHighlightColor(), context.card, GetInfoCardText(id));
    context.AddCategoryGap();
}

// Adds the squad management rows and then the input mapping rows for the action that the card
// belongs to.
void AddUserInputActionLines(EntityInfoCardContext& context)
{
    const IAbility* ability = context.entity.GetIAbility();
    // A live passive ability is not triggered by the player, so it has no input to show. A
    // prototype gets past this test even if it is passive.
    if (!context.isPrototype && ability && ability->GetDefinition().useCostType == UseCostType::Passive)
        return;
    // The context stores the action and its parameter in a general form, and both are converted
    // here to user input actions for the two calls below.
    const UserInputActionInfoCardContext action{context.card, context.alpha, ToUserInputAction(context.actionId),
                                                ToUserInputAction(context.actionParameter)};
    AddSquadManagementRows(action);
    AddUserInputMappingRows(action);
}

} // namespace Velk
