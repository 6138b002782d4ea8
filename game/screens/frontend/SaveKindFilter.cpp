#include "game/screens/frontend/SaveKindFilter.h"

namespace Velk
{

SaveKindList GetAllowedKinds(SaveKindFilter filter)
{
    using enum SavedGameKind;
    switch (filter)
    {
    case SaveKindFilter::All:
        return {SaveSinglePlayer,   AutoSaveSinglePlayer,   SaveMultiPlayer,   AutoSaveMultiPlayer,
                RecordSinglePlayer, AutoRecordSinglePlayer, RecordMultiPlayer, AutoRecordMultiPlayer};
    case SaveKindFilter::SavedGames:
        return {SaveSinglePlayer, AutoSaveSinglePlayer, SaveMultiPlayer, AutoSaveMultiPlayer};
    case SaveKindFilter::Recordings:
        return {RecordSinglePlayer, AutoRecordSinglePlayer, RecordMultiPlayer, AutoRecordMultiPlayer};
    case SaveKindFilter::MultiPlayerSavedGames:
        return {SaveMultiPlayer, AutoSaveMultiPlayer};
    case SaveKindFilter::MultiPlayerRecordings:
        return {RecordMultiPlayer, AutoRecordMultiPlayer};
    }
    return {};
}

std::string_view GetSaveKindLabelName(SavedGameKind kind)
{
    using enum SavedGameKind;
    switch (kind)
    {
    case SaveSinglePlayer:
        return "SavedSinglePlayer";
    case SaveMultiPlayer:
        return "SavedMultiPlayer";
    case AutoSaveSinglePlayer:
        return "AutoSavedSinglePlayer";
    case AutoSaveMultiPlayer:
        return "AutoSavedMultiPlayer";
    case RecordSinglePlayer:
        return "RecordedSinglePlayer";
    case RecordMultiPlayer:
        return "RecordedMultiPlayer";
    case AutoRecordSinglePlayer:
        return "AutoRecordedSinglePlayer";
    case AutoRecordMultiPlayer:
        return "AutoRecordedMultiPlayer";
    default:
        return {};
    }
}

} // namespace Velk
