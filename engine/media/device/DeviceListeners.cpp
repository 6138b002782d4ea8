/*
 * Gives the device a stage and each listener one too, so that adding, removing and notifying make
 * just the calls a listener's own stage still lacks.
 */
#include "engine/media/device/DeviceListeners.h"

#include <algorithm>

namespace Velk
{

void DeviceListeners::Add(D3D9DeviceChangeCallback& listener)
{
    if (entries.Contains(&listener))
        return;

    entries.PushBack({&listener, deviceStage});
    if (deviceStage >= Stage::Created)
        listener.OnDeviceCreated();
    if (deviceStage == Stage::Reset)
        listener.OnDeviceReset();
}

void DeviceListeners::Remove(D3D9DeviceChangeCallback& listener)
{
    const int index = entries.IndexOf(&listener);
    if (index < 0)
        return;

    const Stage stage = entries[index].stage;
    // Removed before the calls, because they may change the list and shift its indices.
    entries.RemoveAt(index);
    if (stage == Stage::Reset)
        listener.OnDeviceLost();
    if (stage >= Stage::Created)
        listener.OnDeviceDestroyed();
}

void DeviceListeners::Notify(Stage from, Stage to, void (D3D9DeviceChangeCallback::*operation)())
{
    if (deviceStage != from)
        return;

    deviceStage = to;
    // Searched afresh from the front after each call, as a callback may add or remove entries and
    // leave an old pointer stale.
    const auto findNext = [&] { return std::ranges::find(entries, from, &Entry::stage); };
    for (Entry* entry = findNext(); entry != entries.end(); entry = findNext())
    {
        // Set before the call, or the search would find this entry again.
        entry->stage = to;
        (entry->listener->*operation)();
    }
}

} // namespace Velk
