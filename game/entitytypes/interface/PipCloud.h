#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entitytypes/interface/PipCloudDef.h"
#include "game/planets/pipclouds/IPipCloud.h"

namespace Velk
{

/// The entity of one pip cloud of an orbit body, a fleet or an empire-window node. Its members follow what the local
/// player sees, so the cloud stays out of the galaxy's checksum and sync dump: its ICheckSum part is not answered.
class PipCloud final : public Entity, public IArchive, public IMainViewIcon, public IPipCloud, public ICheckSum
{
public:
    using Definition = PipCloudDef;
    using Answers = EntityAnswers<IArchive, IMainViewIcon, IPipCloud>;

    explicit PipCloud(const PipCloudDef& definition) : Entity(definition), IPipCloud(AsEntity(), definition.pipCloud) {}

    /// "orbitBody".
    void DescribeState(Fields& fields) override { IPipCloud::DescribeState(fields); }

    /// The cloud's own identifier, its orbit body's (0 for none) and its members'.
    std::uint32_t GetCheckSum() override;

    // The overlay never places the cloud by itself: its holder's icon hands it over.
    bool ShouldShowIcon(const GalaxyViewCamera&) override { return false; }
    void PlaceIcon(GalaxyViewCamera&, Point, float) override {}
    void AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float /*value*/, float /*rotation*/,
                           float fade, int /*pass*/) override
    {
        BuildMainViewIcon(painter, iconRect, fade);
    }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
