#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"

namespace Velk
{

class Entity;

/// The identifiers of one load of a saved game. Each entity is registered with the identifier that it had when it
/// was saved, before its state is read; each reference read on the way queues a fix-up, which ResolveFixups sets once
/// every entity exists, so a reference may name an entity that the file holds later. It exists only during a load.
class UIDMap : public GlobalSystem<UIDMap>
{
public:
    struct UIDInfo
    {
        Entity* entity = nullptr;
        int id = -1;
    };

    struct FixupInfo
    {
        Entity** reference = nullptr;
        int id = -1;
    };

    UIDMap();

    /// The first registration of an identifier wins.
    void Register(Entity& entity, int id) { identifiers.PushBack({&entity, id}); }

    /// The reference must stay where it is until the fix-ups are resolved.
    void AddFixup(Entity*& reference, int id) { fixups.PushBack({&reference, id}); }

    /// Each reference becomes the entity that had its identifier, or null (-1 included). Nothing is reported.
    void ResolveFixups();

    /// The references queued since the last resolution.
    int GetFixupCount() const { return fixups.GetCount(); }

    /// For a loader that abandons a load: the references would point at entities that are gone.
    void DropFixups() { fixups.Clear(); }

private:
    Entity* FindEntity(int id) const;

    DynamicVector<UIDInfo> identifiers;
    DynamicVector<FixupInfo> fixups;
};

} // namespace Velk
