#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/DynamicString.h"

#include <cstdint>
#include <span>

namespace Velk
{

/// Decides the data roots. A mod is a sub-folder of the user's "Mods" folder; while one is active, its files take the
/// place of the game's own, which are found below it where it has none: the mod's folder is the primary root and the
/// primary root of the game's data the secondary one.
class Mods : public GlobalSystem<Mods>
{
public:
    /// For start-up, once the settings are loaded: the game's data roots are those of the settings, the mods are
    /// listed, and the one that "ModName" names is activated.
    void ApplySettings();

    /// Where the game's own data lies, for a program that chooses it rather than the settings; an active mod stays
    /// over it.
    void SetGameDataRoots(StringView primary, StringView secondary);

    /// Lists the mods folder anew.
    void FindAvailableMods();

    std::span<const DynamicString> GetAvailableMods() const { return availableMods; }
    bool IsModAvailable(StringView name) const { return availableMods.Contains(name); }
    static DynamicString GetModsFolder();

    /// For this run only; see SetActiveMod. A name that is not available changes nothing.
    void ActivateMod(StringView name, bool isChangePending);

    /// For later runs too: it saves the settings. The data roots are the game's again.
    void DeactivateMod(bool isChangePending);

    /// Saves in the settings whether the next run starts with the active mod, or with none.
    void SetActiveMod(bool isActiveAtStart) const;

    bool IsModActive() const { return !activeModName.IsEmpty(); }

    /// Empty when no mod is active.
    StringView GetActiveModName() const { return activeModName; }

    /// Ends with a separator.
    DynamicString GetActiveModFolder() const;

    /// What peers compare; 0 when no mod is active.
    std::uint32_t GetActiveModCheckSum() const;

    /// What the latest activation or deactivation was told: whether data from the former roots is still in use.
    bool IsChangePending() const { return activationFlag; }

private:
    void UseDataRoots() const;

    DynamicString gamePrimaryRoot;
    DynamicString gameSecondaryRoot;
    DynamicVector<DynamicString> availableMods;
    DynamicString activeModName;
    bool activationFlag = false;
};

} // namespace Velk
