#pragma once

#include "game/entity/EntityDef.h"
#include "game/entity/IHUDDefinition.h"
#include "game/player/research/IResearchSubjectDefinition.h"

namespace Velk
{

/// A technology that a player raises level by level.
struct ResearchSubjectDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IHUDDefinition hud;
    IResearchSubjectDefinition researchSubject;
};

} // namespace Velk
