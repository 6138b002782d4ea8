#pragma once

namespace Velk
{

/// Gives the working folder all that SceneApplication runs from, the engine's own data included.
void WriteSceneData();

/// The part of it that is painted.
void WriteSceneTextures();

} // namespace Velk
