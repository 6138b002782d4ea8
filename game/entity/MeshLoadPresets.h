#pragma once

#include "engine/foundation/text/StringView.h"
#include "engine/media/meshes/MeshRef.h"

namespace Velk
{

// How each kind of entity loads its meshes: with or without mip maps, and the user settings that give the quality
// of their colour, data and bump textures. Each gives null for an empty name, while no mesh system runs, and, after a
// report, for a mesh that cannot be found.

/// Capital ships, frigates, fighters, cannon shells and entry vehicles.
MeshRef LoadShipMesh(StringView name);

/// Planet modules, and the buildings of planet elevators.
MeshRef LoadModuleMesh(StringView name);

/// The meshes of shields.
MeshRef LoadShieldMesh(StringView name);

/// The backdrops of the skies, and the sky's stars.
MeshRef LoadPlainMesh(StringView name);

/// Stars; every texture takes the quality of planets' colour.
MeshRef LoadStarMesh(StringView name);

} // namespace Velk
