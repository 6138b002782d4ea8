#include "tests/support/ResearchTestEntities.h"

#include "engine/foundation/text/Utf.h"
#include "game/entity/EntityPool.h"

namespace Velk
{

void RecordedEvents::RaiseGameEvent(GameEventType type, StringView text)
{
    events.emplace_back(type, ToUtf8(text));
}

void AddTestModuleClass()
{
    EntityPool::Get().Register(EntityType::PlanetModuleStandard, EntityClass::Of<TestModule>());
}

} // namespace Velk
