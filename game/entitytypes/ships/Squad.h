#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IHUD.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IParent.h"
#include "game/entity/IPing.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshVisibilityHelper.h"
#include "game/entitytypes/ships/SquadDef.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/combat/IStats.h"
#include "game/units/interface/IUnitSound.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/ISquad.h"

namespace Velk
{

/// A group of strike craft on the map and in the interface: it takes orders, picks targets and is scuttled as one,
/// while its fighters fly and fight. It stands where its lead fighter is, or, with every fighter aboard, at its owner.
class Squad final : public Entity,
                    public IArchive,
                    public IAttacker,
                    public IChild,
                    public ICheckSum,
                    public IEmpireWindow,
                    public IHUD,
                    public IMainViewIcon,
                    public IMove,
                    public IOrder,
                    public IParent,
                    public IPing,
                    public IPlayerOwned,
                    public IRender,
                    public IScuttle,
                    public ISpatial,
                    public IStats,
                    public ISquad,
                    public IUnitSound,
                    public IUserInterface
{
public:
    using Definition = SquadDef;
    using Answers = EntityAnswers<IArchive, IAttacker, IChild, ICheckSum, IEmpireWindow, IHUD, IMainViewIcon, IMove,
                                  IOrder, IParent, IPing, IPlayerOwned, IRender, IScuttle, ISpatial, IStats, ISquad,
                                  IUnitSound, IUserInterface>;

    explicit Squad(const SquadDef& definition);

    const SquadDef& GetSquadDef() const { return definition; }

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

    // IAttacker: the squad chooses among the enemies of its orbit body, for its fighters to take up.
    void UpdateAITarget(EntityList*) override { ChooseAITarget(nullptr); }
    AttackType GetPrimaryAttackType() const override;
    bool CanUseSecondaryTargets() const override { return false; }

    // IEmpireWindow
    bool IsGroupedWith(Entity& other) const override;
    bool IsListedAsChild() const override { return !GetFighters().IsEmpty(); }
    int GetSortGroup() const override { return 0; }

    // IMainViewIcon: shown while the fighters' meshes are too far to be drawn.
    bool ShouldShowIcon(const GalaxyViewCamera& camera) override;
    void PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value) override;
    bool IsDrawnInFront() const override { return true; }
    void AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float value, float rotation,
                           float fade, int pass) override;

    // IPlayerOwned
    void OnPlayerIndexChanged(int oldIndex, int cause) override;

    // IRender, ISpatial: the squad is as wide as its formation flies.
    float GetRenderRadius() const override { return GetExtent(); }
    const GalaxyBasis& GetBasis() const override { return GetLastKnownBasis(); }
    float GetRadius() const override { return GetExtent(); }

    // IScuttle
    StringView GetScuttleName() const override;
    float GetScuttleTime() const override { return definition.squad.scuttleTime; }

    // IUserInterface
    float GetMinZoomDistance() const override { return GetInterfaceExtent(); }
    bool IsPickable() const override { return true; }
    const Brush* GetIconBrush() const override { return definition.squad.picture.GetBrush(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    const SquadDef& definition;
    mutable MeshVisibilityHelper fighterMeshVisibility;
};

} // namespace Velk
