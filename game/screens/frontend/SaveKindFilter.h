#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "game/session/SavedGames.h"

#include <string_view>

namespace Velk
{

/// The kinds of saved file that a page accepts.
enum class SaveKindFilter
{
    All,
    SavedGames,
    Recordings,
    MultiPlayerSavedGames,
    MultiPlayerRecordings,
};

using SaveKindList = FixedVector<SavedGameKind, int(SavedGameKind::Count)>;

/// In the order in which the kind button steps through them: each saved kind before its automatic one, single player
/// before multiplayer.
SaveKindList GetAllowedKinds(SaveKindFilter filter);

/// The kind's name in window definitions: "SavedSinglePlayer" to "AutoRecordedMultiPlayer".
std::string_view GetSaveKindLabelName(SavedGameKind kind);

} // namespace Velk
