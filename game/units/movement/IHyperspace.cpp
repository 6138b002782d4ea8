#include "game/units/movement/IHyperspace.h"

#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"

namespace Velk
{

void IHyperspace::DescribeState(Fields& fields)
{
    fields.NumberOrInvalid("state", state);
    fields("chargeUpTimeProgress", chargeUpTimeProgress);
    fields.NumberOrInvalid("spawnType", spawnType);
    fields("randomJumpTimeOffset", randomJumpTimeOffset);
}

std::uint32_t IHyperspace::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

const char* GetHyperspaceStateName(HyperspaceState state)
{
    switch (state)
    {
    case HyperspaceState::None:
        return "None";
    case HyperspaceState::Charging:
        return "Charging";
    case HyperspaceState::Hyperspace:
        return "Hyperspace";
    case HyperspaceState::Wormhole:
        return "Wormhole";
    default:
        return "";
    }
}

HyperspaceState GetEntityHyperspaceState(Entity* entity)
{
    const IHyperspace* hyperspace = entity ? entity->GetIHyperspace() : nullptr;
    return hyperspace ? hyperspace->GetState() : HyperspaceState::None;
}

bool IsEntityInHyperspace(Entity* entity)
{
    return GetEntityHyperspaceState(entity) != HyperspaceState::None;
}

bool IsEntityInNormalSpace(Entity* entity)
{
    const HyperspaceState state = GetEntityHyperspaceState(entity);
    return state == HyperspaceState::None || state == HyperspaceState::Charging;
}

const IMove::MoveSegment* GetEntityHyperspaceSegment(Entity& entity)
{
    const IMove* move = entity.GetIMove();
    return move ? move->GetHyperspaceSegment() : nullptr;
}

} // namespace Velk
