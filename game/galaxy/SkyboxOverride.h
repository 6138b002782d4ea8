#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// The backdrop that replaces the stars' own skies while it is set, chosen by a script or the developer, and kept by
/// a saved galaxy as the record "skyboxRenderer". The galaxy view's sky renderer derives from it and loads the mesh
/// whenever the name changes; this one only keeps the name.
class SkyboxOverride : public Record
{
public:
    /// The name a saved galaxy reads holds at most 255 characters; the one held, 259.
    using MeshName = FixedString<260>;

    StringView GetMeshName() const { return overrideMeshName; }

    /// An empty name leaves no override.
    void SetMeshName(StringView name);

    /// When a game ends: no override, and no name for the next game to inherit.
    void Clear();

    /// "meshName".
    void Describe(Fields& fields) override;

protected:
    /// The name has changed: the renderer loads the mesh of the new one, and its properties.
    virtual void OnMeshNameChanged() {}

private:
    MeshName overrideMeshName;
};

} // namespace Velk
