#include "game/net/transport/connection/JoiningPlayer.h"

#include "game/net/transport/wire/WireFields.h"

namespace Velk
{

void JoiningPlayer::Describe(WireFields& wire)
{
    wire(name);
    wire(isFriendOfHost);
    wire.Align();
    wire(themeIndex);
    wire(pictureIndex);
    wire(colorIndex);
}

} // namespace Velk
