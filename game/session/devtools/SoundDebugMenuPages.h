#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/FixedString.h"
#include "game/session/devtools/ContextDebugMenuItem.h"
#include "game/session/devtools/GeneratedDebugMenuPage.h"

#include <memory>
#include <span>

namespace Velk
{

class SoundData;

/// Which sounds of the sound table a page offers, and how its items play them.
enum class DebugSoundKind
{
    Effect,   ///< 3D, but no weapon's: at the selection.
    Weapon,   ///< 3D, with "WEAPON_" in the name: at the selection.
    Dialogue, ///< Neither 3D nor music, of the dialogue type: in 2D.
    UI,       ///< Neither 3D nor music, of the interface type: in 2D.
    Music,    ///< A track in place of the current one.
};

/// Whether the sound is one that a page of the kind offers.
bool IsOfDebugSoundKind(const SoundData& sound, DebugSoundKind kind);

/// Plays one sound of the table as its kind says.
class PlaySoundDebugMenuItem final : public ContextDebugMenuItem
{
public:
    /// The name is copied.
    PlaySoundDebugMenuItem(DebugMenuContext& context, DebugSoundKind kind, StringView soundName)
        : ContextDebugMenuItem(context, {}), kind(kind), soundName(soundName)
    {}

    void Activate(bool isForward) override;

protected:
    Text GetText() const override { return soundName; }

private:
    DebugSoundKind kind;
    FixedString<256> soundName;
};

/// A run of up to 26 sounds of one kind, by their places in the sound table.
class SelectSoundDebugMenuPage final : public DebugMenuPage
{
public:
    static constexpr int groupSize = 26;

    SelectSoundDebugMenuPage(DebugMenu2& menu, DebugMenuContext& context, DebugSoundKind kind, int group,
                             std::span<const int> soundIndices);

protected:
    Text GetTitle() const override { return u"Select Sound"; }

    /// The places in the kind's list that the group covers, "0   -> 26 ".
    Text GetText() const override;

private:
    int group = 0;
    DynamicVector<std::unique_ptr<PlaySoundDebugMenuItem>> items;
};

/// The sounds of one kind, in groups of 26 in the sound table's order, listed afresh at each opening.
class PlaySoundDebugMenuPage final : public ContextGeneratedDebugMenuPage
{
public:
    /// The title is borrowed.
    PlaySoundDebugMenuPage(DebugMenu2& menu, DebugMenuContext& context, StringView title, DebugSoundKind kind)
        : ContextGeneratedDebugMenuPage(menu, context, title), menu(menu), kind(kind)
    {}

private:
    void CreateItems() override;

    DebugMenu2& menu;
    DebugSoundKind kind;
};

/// Many 3D sounds at once, in a frame that the sound system's stress test lets through.
class PlaySoundStressTestDebugMenuItem final : public DebugMenuItem2
{
public:
    PlaySoundStressTestDebugMenuItem() : DebugMenuItem2(u"Play Stress Test") {}

    void Activate(bool isForward) override;
};

} // namespace Velk
