#pragma once

namespace Velk
{

/// The front end's screens, by the numbers with which everything opens them.
enum class FrontEndScreenId
{
    None = -1,
    PublisherLogo,
    DeveloperLogo,
    OpeningCinematic,
    MainMenu,
    SinglePlayerSetup,
    SinglePlayerGameLobby,
    MultiPlayerSetup,
    MultiPlayerGameLobby,
    Options,
    NOXLogin,
    NOXLobby,
    NOXGameLobby,
    Count
};

} // namespace Velk
