#pragma once

#include "platform/devices/input/GamePadHub.h"
#include "platform/devices/sdl/SdlEventPump.h"

#include <array>

struct _SDL_GameController;

namespace Velk
{

/// Up to four game controllers that SDL's controller database knows, in the order in which they were plugged in.
/// SDL's controllers must be open.
class SdlGamePads final : public GamePadHub, private SdlEventSink
{
public:
    explicit SdlGamePads(SdlEventPump& pump);
    ~SdlGamePads() override;
    SdlGamePads(const SdlGamePads&) = delete;
    SdlGamePads& operator=(const SdlGamePads&) = delete;

    std::optional<GamePadState> ReadState(int pad) override;

private:
    struct Pad
    {
        _SDL_GameController* controller = nullptr;
        GamePadState latest;
    };

    void Take(const SDL_Event& event) override;
    void Open(int deviceIndex);
    void Close(int instanceId);

    SdlEventPump& pump;
    std::array<Pad, maxPads> pads;
    std::uint32_t latestPacketNumber = 0;
};

} // namespace Velk
