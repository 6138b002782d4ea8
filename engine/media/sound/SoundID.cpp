#include "engine/media/sound/SoundID.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void SoundID::Describe(Label label, Fields& fields)
{
    fields(label, name);
}

} // namespace Velk
