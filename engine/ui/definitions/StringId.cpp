#include "engine/ui/definitions/StringId.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"

namespace Velk
{

void StringId::Describe(Label label, Fields& fields)
{
    fields(label, id);
}

StringView StringId::GetText() const
{
    return StringSystem::Get().GetString(id);
}

} // namespace Velk
