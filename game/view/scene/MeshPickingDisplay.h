#pragma once

namespace Velk
{

/// The developers' display of what the cursor picks, which the interface above the view draws when the developer
/// overlay asks for it. The inert one shows nothing.
class MeshPickingDisplay
{
public:
    virtual ~MeshPickingDisplay() = default;
    virtual void ShowMeshPicking() {}
};

} // namespace Velk
