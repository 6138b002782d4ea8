/*
 * Implements what a squad answers for itself beyond its shared parts: state, sync text, attack
 * type, interface grouping, map icon and scuttle name. One walk over the parts in DescribeState
 * lists the squad's state. For the icon, ShouldShowIcon weighs the fighters' mesh visibility per
 * camera, then PlaceIcon positions it and AddIconPaintItems paints it from the definition's brush.
 */
#include "game/entitytypes/ships/Squad.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entitytypes/ships/FighterDef.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{

// Bases are built before the member definition, so their arguments read the parameter of that
// name. Only a reference is kept, so the definition must outlive the squad.
Squad::Squad(const SquadDef& definition)
    : Entity(definition), IAttacker(AsEntity(), definition.attacker, true), IChild(AsEntity()),
      IEmpireWindow(AsEntity()), IHUD(definition.hud), IMove(AsEntity()), IOrder(AsEntity()), IParent(AsEntity()),
      IPing(AsEntity()), IPlayerOwned(AsEntity()), IRender(AsEntity(), definition.render, IRender::fastPeriodTicks),
      IScuttle(AsEntity()), ISquad(AsEntity(), definition.squad), IUnitSound(definition.unitSound),
      IUserInterface(AsEntity()), definition(definition)
{}

void Squad::DescribeState(Fields& fields)
{
    IAttacker::DescribeState(fields);
    IChild::DescribeState(fields);
    Entity* parent = GetParent();
    // A squad without a parent adds 0.
    fields.SumOnly(parent ? parent->GetID() : 0);
    IMove::DescribeState(fields);
    IOrder::DescribeState(fields);
    IParent::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
    IScuttle::DescribeState(fields);
    IStats::DescribeState(fields);
    ISquad::DescribeState(fields);
}

void Squad::WriteSyncDump(File& file)
{
    // The cast prints large sums as negative: 4294967295 appears as -1.
    file.Printf("Squad:%d\n", int(GetCheckSum()));
    IMove::WriteSyncText(file);
}

AttackType Squad::GetPrimaryAttackType() const
{
    // The craft's weapons decide, as the prototype of the squad's owner's player has them.
    const Entity* prototype = EntitySystem::Get().ResolveDefName(definition.squad.fighterType, GetPlayerIndex());
    // The cast below is valid only for a fighter's definition, so this check must come first.
    if (!prototype || prototype->GetEntityType() != EntityType::Fighter)
        return AttackType::Invalid;
    return static_cast<const FighterDef&>(prototype->GetDefinition()).weaponOwner.mainAttackType;
}

bool Squad::IsGroupedWith(Entity& other) const
{
    if (other.GetEntityType() != EntityType::Squad)
        return false;
    // Two squads of one definition group only under the same owner.
    return other.GetDefinition().GetName() == Entity::GetDefinition().GetName() &&
           Velk::GetOwnerPlayerIndex(&other) == GetPlayerIndex();
}

bool Squad::ShouldShowIcon(const GalaxyViewCamera& camera)
{
    const RenderVisibility& record = GetVisibility(camera.GetIndex());
    // A distance not measured in the camera's current frame is stale, so it shows no icon, nor
    // does a squad without fighters.
    if (GetFighters().IsEmpty() || record.distanceFrame != camera.GetFrame())
        return false;
    const float limit = GameplayConstantsSystem::Get().visibilityDistanceData.maxFighterMeshDistanceToCamera;
    const bool fightersShown = fighterMeshVisibility.UpdateIsVisible(camera.GetIndex(), record.distanceToCamera, limit);
    return IsIconVisible(camera, *this, !fightersShown, false);
}

void Squad::PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value)
{
    UpdateIcon(camera, *this, screenPoint, value, camera.GetMainViewIconSize(MainViewIconKind::Squad), false);
}

void Squad::AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float /*value*/,
                              float /*rotation*/, float fade, int pass)
{
    // Painting in this one pass keeps the icon from being added once per pass.
    if (pass != framePass)
        return;
    Color color(NamedColor::White);
    // Fade scales the alpha: 1 with a fade of 0.25 gives 0.25.
    color.alpha = float(double(color.alpha) * fade);
    painter.AddBrushItem(definition.squad.mainViewIcon.GetBrush(), iconRect, color, false);
}

void Squad::OnPlayerIndexChanged(int /*oldIndex*/, int /*cause*/)
{
    // Fighters carry their own player index, so they must follow the squad's.
    SetFightersPlayerIndex();
}

StringView Squad::GetScuttleName() const
{
    return StringSystem::Get().GetString(definition.squad.nameStringId.View());
}

} // namespace Velk
