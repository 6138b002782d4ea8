#pragma once

#include <memory>

namespace Velk
{

class Mesh;

/// A handle to a mesh. Copying it adds a reference.
using MeshRef = std::shared_ptr<Mesh>;

} // namespace Velk
