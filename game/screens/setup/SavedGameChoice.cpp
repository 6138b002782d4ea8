/*
 * Ties the file list, its kind selector and the summary together, and turns the selected file's
 * header into a host's setup.
 */
#include "game/screens/setup/SavedGameChoice.h"

#include "game/session/SavedGames.h"

namespace Velk
{

SavedGameChoice::SavedGameChoice(SaveKindFilter filter) : selector(*this, filter)
{
    fileNameList.SetCallback(this);
}

SavedGameChoice::~SavedGameChoice() = default;

std::optional<PlayerSetup> SavedGameChoice::BuildHostSetup(PlayerSetupType type, PlayerSetupSlotStatus openStatus) const
{
    PlayerSetup saved;
    const StringView name = fileNameList.GetSelectedFileName();
    // The kind comes from the list, not the selector, so it matches the files that are listed.
    if (name.empty() || !ReadSavedGameHeader(fileNameList.GetCurrentKind(), name, saved))
        return std::nullopt;
    PlayerSetup playerSetup;
    playerSetup.SetupMultiPlayerSavedGame(saved, type, openStatus);
    return playerSetup;
}

} // namespace Velk
