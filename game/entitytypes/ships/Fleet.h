#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/ships/FleetDef.h"
#include "game/planets/pipclouds/IPipCloudContainer.h"
#include "game/units/fleets/IFleet.h"

namespace Velk
{

/// A player's named group of ships, shown in the empire window with the ships beneath it. It has no checksum: its
/// ships sum their fleet.
class Fleet final : public Entity,
                    public IArchive,
                    public IEmpireWindow,
                    public IFleet,
                    public IMainViewIcon,
                    public IPipCloudContainer,
                    public IPlayerOwned
{
public:
    using Definition = FleetDef;
    using Answers = EntityAnswers<IArchive, IEmpireWindow, IFleet, IMainViewIcon, IPipCloudContainer, IPlayerOwned>;

    explicit Fleet(const FleetDef& definition)
        : Entity(definition), IEmpireWindow(AsEntity()), IFleet(AsEntity(), definition.fleet), IPlayerOwned(AsEntity())
    {}

    /// The empire window's fold, which a synchronisation snapshot leaves out; then the fleet; then the owner.
    void DescribeState(Fields& fields) override
    {
        IEmpireWindow::DescribeState(fields);
        IFleet::DescribeState(fields);
        IPlayerOwned::DescribeState(fields);
    }

    /// The ships beneath a fleet use their second record.
    int GetChildRecordIndex() const override { return 1; }

    // IMainViewIcon: the fleet's icon beside its leader on the screen, for the fleets of the local player, drawn over
    // the icons of the bodies.
    bool ShouldShowIcon(const GalaxyViewCamera& /*camera*/) override { return true; }
    void PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value) override;
    bool IsDrawnInFront() const override { return true; }
    void AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float value, float rotation,
                           float fade, int pass) override;

    /// The fleet's number picks one of the fleet icons of its leader's race, round and round; none without a leader
    /// that has a player, or a race without icons.
    const Brush* GetNodeIcon() const override;

    PipCloudContainer& GetPipCloudContainer() override { return GetPipClouds(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
