#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/player/records/Price.h"
#include "game/player/research/records/ResearchBoolModifierTable.h"
#include "game/player/research/records/ResearchField.h"
#include "game/player/research/records/ResearchFloatModifierTable.h"
#include "game/player/research/records/ResearchPrerequisites.h"

namespace Velk
{

class Entity;

/// One technology that a player raises level by level: what it needs, what it costs and what it changes.
struct IResearchSubjectDefinition : Record
{
    /// Where the subject's button stands on the research screen.
    struct ResearchWindowLocation : Record
    {
        void Describe(Fields& fields) override;

        /// "B1-[4,2]".
        DynamicString ToString() const;

        int block = 0;
        Size pos; ///< The cell within the block.
    };

    void Describe(Fields& fields) override;

    FixedString<256> nameStringID;
    FixedString<256> descriptionStringID;
    ResearchWindowLocation researchWindowLocation;
    ResearchField researchField = ResearchField::Invalid;
    ResearchPrerequisites prerequisites;
    int minimumArtifactLevel = -1;     ///< The lowest at which the subject may be hidden on a planet as its artifact.
    float baseUpgradeTime = -1.0f;     ///< Seconds for the first level.
    float perLevelUpgradeTime = -1.0f; ///< Seconds more for each level already reached.
    Price baseCost;
    Price perLevelCostIncrease; ///< For each level already reached or queued.
    int tier = -1;              ///< Decides how many labs the subject needs.
    bool onlyWorksIfTierLabsExist = false;
    int maxNumResearchLevels = 0;
    float priority = 0.0f; ///< The weight with which computer players choose the subject.
    DynamicVector<ResearchBoolModifierTable> boolModifiers;
    DynamicVector<ResearchFloatModifierTable> floatModifiers;
    BrushRef artifactPicture;

    /// Not stored: the prototype of what the subject unlocks, which the entity system finds once all is loaded.
    Entity* unlockedEntity = nullptr;
};

} // namespace Velk
