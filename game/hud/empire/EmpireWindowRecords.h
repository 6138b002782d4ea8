#pragma once

#include "game/entity/EmpireWindowInfo.h"
#include "game/entity/Entity.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IPlayerOwned.h"

namespace Velk
{

/// The entity's record of that index; the entity must have an empire-window part.
inline EmpireWindowInfo& GetRecord(Entity& entity, int recordIndex)
{
    return entity.GetIEmpireWindow()->GetRecord(recordIndex);
}

/// -1 for an entity of nobody.
inline int GetOwnerIndex(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

// The three screen areas of an empire-window record, which the layout fills and the drawing and hit tests read.

inline Rectangle& GetIconArea(EmpireWindowInfo& record)
{
    return record.rects[0];
}

inline const Rectangle& GetIconArea(const EmpireWindowInfo& record)
{
    return record.rects[0];
}

/// Of a root's name.
inline Rectangle& GetTextArea(EmpireWindowInfo& record)
{
    return record.rects[1];
}

inline const Rectangle& GetTextArea(const EmpireWindowInfo& record)
{
    return record.rects[1];
}

/// Of a root's toggle.
inline Rectangle& GetToggleArea(EmpireWindowInfo& record)
{
    return record.rects[2];
}

inline const Rectangle& GetToggleArea(const EmpireWindowInfo& record)
{
    return record.rects[2];
}

} // namespace Velk
