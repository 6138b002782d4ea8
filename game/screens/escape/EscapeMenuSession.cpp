/*
 * Answers the escape menu's questions from the live network session by passing each call to the
 * borrowed NetworkSystem, which must outlive this object. The calls about the hand-over of the
 * server role go one step further, to its migration object. No answer is cached, so two calls in a
 * row may differ.
 */
#include "game/screens/escape/EscapeMenuSession.h"

#include "game/session/NetworkSystem.h"

namespace Velk
{

ClientConnectionState NetworkEscapeMenuSession::GetConnectionState() const
{
    return network.GetConnectionState();
}

bool NetworkEscapeMenuSession::IsServerRunning() const
{
    return network.IsServerRunning();
}

bool NetworkEscapeMenuSession::HasClientWithPlayerId(std::uint32_t networkId) const
{
    return network.HasClientWithPlayerId(networkId);
}

void NetworkEscapeMenuSession::DropPlayer(std::uint32_t networkId)
{
    network.DropPlayer(networkId);
}

bool NetworkEscapeMenuSession::IsMigrating() const
{
    return network.GetMigration().IsMigrating();
}

bool NetworkEscapeMenuSession::IsNewServer() const
{
    return network.GetMigration().IsNewServer();
}

bool NetworkEscapeMenuSession::IsMigrationCancelRequested() const
{
    return network.GetMigration().IsCancelRequested();
}

void NetworkEscapeMenuSession::CancelMigration()
{
    network.GetMigration().Cancel();
}

void NetworkEscapeMenuSession::StopWaitingForPlayer(std::uint32_t networkId)
{
    // On a peer that is not the new server the request ends here, so callers need not ask
    // IsNewServer first.
    if (network.GetMigration().IsNewServer())
        network.GetMigration().DropMissingPlayer(networkId);
}

StringView NetworkEscapeMenuSession::GetLobbyPlayerName() const
{
    return network.GetLobbyPlayerName();
}

void NetworkEscapeMenuSession::ExitGameToFrontEnd()
{
    network.ExitGameToFrontEnd();
}

} // namespace Velk
