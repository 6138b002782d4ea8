#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Brush;
class Entity;
class Fields;
class GalaxyViewCamera;
struct Color;
class MainViewIconPainter;
struct IPipCloudDef;
struct PipCloudEmpireWindowRenderDef;

/// What drawing the pips of a cloud in the empire window needs of the HUD: its painter and its colours. Without a HUD
/// nothing is painted, and every pip is white.
class EmpireWindowPipPainter
{
public:
    /// The two kinds of brush item, which the painter draws each in its own way.
    enum class Item
    {
        Backdrop,
        Pip,
    };

    /// The colours of the HUD's table for pips that the player has picked out ("pipColor:%s").
    enum class PipColor
    {
        SubSelected,
        Selected,
        BandBoxed,
    };

    virtual ~EmpireWindowPipPainter() = default;

    virtual void AddBrushItem(const Brush* /*brush*/, const Rectangle& /*rect*/, const Color& /*color*/, Item /*item*/)
    {}

    /// The entity of the selection that the player has singled out; null for none.
    virtual const Entity* GetSubSelectedEntity() const { return nullptr; }

    virtual Color GetPipColor(PipColor color) const;

    /// The colour in which the HUD shows the entity, faded by `alpha`.
    virtual Color GetEntityDisplayColor(const Entity& entity, float alpha) const;
};

/// One owner's part of a cloud's members, which the cloud's icon in the main view shows in that owner's colour.
struct PipCloudShare
{
    enum class Owner
    {
        Selected, ///< The members that the player has selected, whoever owns them.
        Other,    ///< Those of nobody, or of a non-player faction.
        Player,   ///< Those of one of the ten normal players.
    };

    Owner owner = Owner::Other;
    int playerIndex = -1; ///< 0-9 for a player's share.
    float fraction = 0.0f;
};

/// The entities of one kind that belong with a holder, an orbit body or a fleet, shown as pips. The members are
/// rebuilt after every sensor pass and are not saved.
class IPipCloud
{
public:
    IPipCloud(Entity& owner, const IPipCloudDef& definition) : owner(owner), definition(definition) {}
    virtual ~IPipCloud() = default;

    Entity& GetEntity() const { return owner; }
    const IPipCloudDef& GetDefinition() const { return definition; }

    /// The holder; null for the clouds of the hyperspace node.
    Entity* GetOrbitBody() const { return orbitBody; }
    void SetOrbitBody(Entity* holder) { orbitBody = holder; }

    const EntityList& GetEntities() const { return entities; }

    /// No check for duplicates.
    void AddEntity(Entity& entity) { entities.PushBack(&entity); }

    /// The first occurrence; an absent entity is no error.
    void RemoveEntity(Entity& entity) { entities.Remove(&entity); }

    /// No members, and no empire-window area.
    void Clear();

    /// Every member is selected; true for an empty cloud.
    bool AreAllEntitiesSelected() const;

    /// The selected members, those of no player and each player's, as shares of all the members: largest first,
    /// equal shares in that order.
    using OwnerComposition = FixedVector<PipCloudShare, 12>;
    OwnerComposition GetOwnerComposition() const;

    /// The cloud's icon in the main view, next to its holder's icon, with the holder's fade; nothing for an empty
    /// cloud.
    void AddMainViewOverlayItem(GalaxyViewCamera& camera, const Rectangle& holderIconRect, float value,
                                float holderFade);

    /// The backdrop, then the segments: as many lit, in order, as the cloud fills of "mainViewIconMaxEntityCount"
    /// (at least one), each in the colour of the share that it stands for, and the rest unlit.
    void BuildMainViewIcon(MainViewIconPainter& painter, const Rectangle& area, float alpha) const;

    /// The area of the last layout pass of the empire window.
    const Rectangle& GetEmpireWindowArea() const { return empireWindowArea; }

    /// The layout pass of the empire window, with the cloud's bottom-left corner at `position` (screen y grows
    /// downwards): sets the cloud's area and answers its width, 0 for an empty cloud. Pips fill a column upwards, then
    /// the next column to the right.
    int LayoutEmpireWindowPips(const PipCloudEmpireWindowRenderDef& renderDef, Point position);

    /// Where the pip of the member at `index` is drawn, for a cloud whose area has its bottom-left corner at
    /// `position`.
    static Rectangle GetPipRectangle(const PipCloudEmpireWindowRenderDef& renderDef, Point position, int index);

    /// The drawing pass of the empire window, over the area of the last layout pass: a backdrop while the cursor lies
    /// inside the area, or else while every member is selected, then a pip per member.
    void DrawEmpireWindowPips(EmpireWindowPipPainter& painter, const PipCloudEmpireWindowRenderDef& renderDef,
                              Point cursor) const;

    /// The member singled out in the selection, a selected one, a band-boxed one, or else the member's own colour.
    static Color GetPipColor(const EmpireWindowPipPainter& painter, Entity& entity, float alpha);

    /// "orbitBody".
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    const IPipCloudDef& definition;
    Entity* orbitBody = nullptr;
    EntityList entities;
    Rectangle empireWindowArea;
};

} // namespace Velk
