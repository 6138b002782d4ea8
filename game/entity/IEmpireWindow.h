#pragma once

#include "engine/foundation/math/Color.h"
#include "game/entity/EmpireWindowInfo.h"
#include "game/entity/EntityInterface.h"

#include <array>

namespace Velk
{

class Brush;
class Entity;
class Fields;

/// The entity's side of the empire window, the tree of the player's planets, fleets, ships and modules: how the
/// entity is listed, stacked, coloured and drawn there, the layout of its rows and its pinned flag. Of all that, only
/// whether its first row is unfolded is saved.
class IEmpireWindow
{
public:
    /// A top-level row and a row under anything but a fleet use the first record; a row under a fleet the second.
    static constexpr int recordCount = 2;

    explicit IEmpireWindow(Entity& owner) : owner(owner) {}
    virtual ~IEmpireWindow() = default;

    /// The window stacks the entity into an earlier row only where that row's entity answers true for it.
    virtual bool IsGroupedWith(Entity& /*other*/) const { return false; }

    /// The entity may have a row under another row.
    virtual bool IsListedAsChild() const { return false; }

    /// The icon drawing adds an overlay to the entity's icon.
    virtual bool HasIconOverlay() const { return false; }

    /// The record that the rows laid out under this entity use.
    virtual int GetChildRecordIndex() const { return 0; }

    virtual int GetSortGroup() const { return -1; }

    /// `windowColor` is the window's own colour for nodes, which most entities take.
    virtual Color GetNodeColor(const Color& windowColor, float alpha) const;
    virtual Color GetNodeTextColor(const Color& windowColor, float alpha) const;

    /// The entity's small HUD icon.
    virtual const Brush* GetNodeIcon() const;

    EmpireWindowInfo& GetRecord(int index) { return records[index]; }
    const EmpireWindowInfo& GetRecord(int index) const { return records[index]; }

    /// Kept in step with the empire window's list of pinned entities, which saves them.
    bool IsPinned() const { return isPinned; }
    void SetIsPinned(bool pinned) { isPinned = pinned; }

    /// "areChildrenVisible" of the first record, saved and left out of synchronisation snapshots and the sum.
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    std::array<EmpireWindowInfo, recordCount> records;
    bool isPinned = false;
};

} // namespace Velk
