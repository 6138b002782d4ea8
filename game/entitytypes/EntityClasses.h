#pragma once

namespace Velk
{

class EntityPool;

/// Registers the class of every entity type that has one. A type without a class makes no entity and no prototype.
void RegisterEntityClasses(EntityPool& pool);

} // namespace Velk
