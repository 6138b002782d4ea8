#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"

namespace Velk
{

class Entity;

/// What the camera's zoom focus is tied to.
enum class ZoomFocus
{
    Invalid = -1,
    Entity, ///< Follows its zoom target.
    Close,  ///< A point within the area of its orbit body, seen from inside that area.
    Far,    ///< A point seen from outside.
    Count
};

constexpr EnumNames<ZoomFocus> NamesOf(ZoomFocus)
{
    return {"Entity", "Close", "Far"};
}

/// The point that the camera zooms toward, with the star or planet it belongs to and the entity it follows. Saved
/// with the camera; its entities are saved as identifiers.
struct ZoomFocusPos : Record
{
    void Describe(Fields& fields) override;

    bool IsEntityFocus() const { return isValid && type == ZoomFocus::Entity && zoomTarget; }

    bool isValid = false;
    GalaxyPosition pos;
    Entity* orbitBody = nullptr;
    Entity* zoomTarget = nullptr;
    float screenDistance = maxFloat; ///< Pixels from the cursor when the focus was chosen.
    ZoomFocus type = ZoomFocus::Invalid;
};

} // namespace Velk
