#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/ui/painter/PaintRecords.h"

namespace Velk
{

/// What the list of key bindings needs to know of the game's inputs. The numbers are the source's own.
class UIMappingSource
{
public:
    virtual ~UIMappingSource() = default;

    virtual int GetCategoryCount() const = 0;

    /// The inputs of a category that the player may bind, in the order of the list.
    virtual DynamicVector<int> ListInputs(int category) const = 0;

    // In the player's language.
    virtual WindowText GetCategoryText(int category) const = 0;
    virtual WindowText GetInputText(int input) const = 0;
    virtual WindowText GetMappingsText(int input) const = 0;
};

} // namespace Velk
