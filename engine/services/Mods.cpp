/*
 * Works out which two roots FileSystem searches, from the game's own roots and the name of the
 * active mod. Changes to either end in UseDataRoots, which must run again for them to take effect.
 * The settings are read at start-up and written only by SetActiveMod.
 */
#include "engine/services/Mods.h"

#include "engine/foundation/files/FileSystem.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"

namespace Velk
{

void Mods::ApplySettings()
{
    // Cleared first, so that the game's own roots apply and no earlier mod stays active if the one
    // in the settings is not available.
    activeModName.Clear();
    const Settings& settings = Settings::Get();
    SetGameDataRoots(settings.GetString(SettingKey::PrimaryPath), settings.GetString(SettingKey::SecondaryPath));
    // The list must be fresh by now, because ActivateMod ignores a name that is not in it.
    FindAvailableMods();
    ActivateMod(settings.GetString(SettingKey::ModName), false);
}

void Mods::SetGameDataRoots(StringView primary, StringView secondary)
{
    gamePrimaryRoot = primary;
    gameSecondaryRoot = secondary;
    UseDataRoots();
}

void Mods::FindAvailableMods()
{
    availableMods = FileSystem::FindSubFolders(GetModsFolder());
}

DynamicString Mods::GetModsFolder()
{
    return Directories::Get().GetDirectory(Directory::Mods);
}

void Mods::ActivateMod(StringView name, bool isChangePending)
{
    if (!IsModAvailable(name))
        return;
    activeModName = name;
    UseDataRoots();
    activationFlag = isChangePending;
}

void Mods::DeactivateMod(bool isChangePending)
{
    activeModName.Clear();
    SetActiveMod(false);
    UseDataRoots();
    activationFlag = isChangePending;
}

void Mods::SetActiveMod(bool isActiveAtStart) const
{
    Settings& settings = Settings::Get();
    settings.SetString(SettingKey::ModName, isActiveAtStart ? GetActiveModName() : StringView());
    settings.Save();
}

DynamicString Mods::GetActiveModFolder() const
{
    return Format("%s\\%s\\", GetModsFolder(), activeModName);
}

std::uint32_t Mods::GetActiveModCheckSum() const
{
    return IsModActive() ? FileSystem::SumFolderSizes(GetActiveModFolder()) : 0;
}

void Mods::UseDataRoots() const
{
    // With game roots A and B, a mod in M gives M, then A; B is not searched until the mod is
    // deactivated.
    if (IsModActive())
        FileSystem::Get().SetDataRoots(GetActiveModFolder(), gamePrimaryRoot);
    else
        FileSystem::Get().SetDataRoots(gamePrimaryRoot, gameSecondaryRoot);
}

} // namespace Velk
