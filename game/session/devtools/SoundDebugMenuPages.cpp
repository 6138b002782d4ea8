/*
 * Sorts the sound table into the menu's kinds and plays a chosen entry by the route that suits its
 * kind. PlaySoundDebugMenuPage filters the table into a list of indices and cuts that list into
 * groups. Each group page turns its indices into items while it is built and does not keep them.
 * An item then has just a name and a kind, from which Activate picks the buff effect player, the
 * sound system or the music system.
 */
#include "game/session/devtools/SoundDebugMenuPages.h"

#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/media/sound/SoundData.h"
#include "engine/media/sound/SoundID.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "game/abilities/buffs/BuffEffectPlayer.h"
#include "game/galaxy/Galaxy.h"
#include "game/session/devtools/DebugMenuContext.h"

#include <algorithm>

namespace Velk
{

bool IsOfDebugSoundKind(const SoundData& sound, DebugSoundKind kind)
{
    // The match may stand anywhere in the name, so "SHIP_WEAPON_FIRE" would count as well.
    const bool isWeapon = sound.name.View().find(u"WEAPON_") != StringView::npos;
    const bool isMusic = sound.type == SoundType::Music;
    switch (kind)
    {
    case DebugSoundKind::Effect:
        // The type is not asked here: a 3D sound of the dialogue type is listed among the effects.
        return sound.is3D && !isWeapon;
    case DebugSoundKind::Weapon:
        return sound.is3D && isWeapon;
    case DebugSoundKind::Dialogue:
        return !sound.is3D && !isMusic && sound.type == SoundType::Dialogue;
    case DebugSoundKind::UI:
        return !sound.is3D && !isMusic && sound.type == SoundType::UI;
    case DebugSoundKind::Music:
        return isMusic;
    }
    return false;
}

void PlaySoundDebugMenuItem::Activate(bool /*isForward*/)
{
    switch (kind)
    {
    case DebugSoundKind::Effect:
    case DebugSoundKind::Weapon:
        // A 3D sound needs an entity to play at; the other kinds ignore the selection.
        if (Entity* entity = context.GetSelection().GetPrimaryEntity())
            context.GetGalaxy().GetBuffEffectPlayer().PlaySoundAtEntity(SoundID(soundName), *entity, {});
        else
            context.Post("Need entity selected to play 3D sound.");
        return;
    case DebugSoundKind::Dialogue:
    case DebugSoundKind::UI:
        return SoundSystem::Get().PlaySound(soundName);
    case DebugSoundKind::Music:
        return MusicSystem::Get().PlayTrack(soundName);
    }
}

SelectSoundDebugMenuPage::SelectSoundDebugMenuPage(DebugMenu2& menu, DebugMenuContext& context, DebugSoundKind kind,
                                                   int group, std::span<const int> soundIndices)
    : DebugMenuPage(menu), group(group)
{
    const SoundDataPool& sounds = SoundSystem::Get().GetSoundDataPool();
    for (const int index : soundIndices)
    {
        items.PushBack(std::make_unique<PlaySoundDebugMenuItem>(context, kind, sounds[index].name));
        AddItem(*items.Back());
    }
}

DebugMenuItem2::Text SelectSoundDebugMenuPage::GetText() const
{
    Text text;
    // The end is exclusive and takes no account of a short last group: with 30 sounds, group 1
    // reads "26  -> 52 " but holds 4.
    text.Format("%-3d -> %-3d", group * groupSize, group * groupSize + groupSize);
    return text;
}

void PlaySoundDebugMenuPage::CreateItems()
{
    const SoundDataPool& sounds = SoundSystem::Get().GetSoundDataPool();
    DynamicVector<int> kept;
    for (int index = 0; index < sounds.GetCount(); ++index)
        if (IsOfDebugSoundKind(sounds[index], kind))
            kept.PushBack(index);
    const std::span<const int> all(kept.begin(), kept.end());
    for (int first = 0; first < int(all.size()); first += SelectSoundDebugMenuPage::groupSize)
    {
        // With 60 sounds, first runs through 0, 26 and 52, and the groups hold 26, 26 and 8. With
        // none, no page is made.
        const int count = std::min(SelectSoundDebugMenuPage::groupSize, int(all.size()) - first);
        CreateItem<SelectSoundDebugMenuPage>(menu, context, kind, first / SelectSoundDebugMenuPage::groupSize,
                                             all.subspan(std::size_t(first), std::size_t(count)));
    }
}

void PlaySoundStressTestDebugMenuItem::Activate(bool /*isForward*/)
{
    SoundSystem::Get().PlayStressTest();
}

} // namespace Velk
