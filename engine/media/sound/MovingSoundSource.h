#pragma once

namespace Velk
{

/// The things in the game whose sound depends on how they move. The sound system asks its one source every few frames.
class MovingSoundSource
{
public:
    virtual ~MovingSoundSource() = default;
    virtual void UpdateMovingSounds() = 0;
};

} // namespace Velk
