#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"

namespace Velk
{

/// The listeners of the device. Each hears every change once and in turn, even if the list changes during a call.
class DeviceListeners
{
public:
    /// Brings the listener up to the state of the others. Adding it again does nothing.
    void Add(D3D9DeviceChangeCallback& listener);

    /// Has the listener give up what it holds. One that is not listed hears nothing.
    void Remove(D3D9DeviceChangeCallback& listener);

    // Each of these reaches only the listeners for which it is news.
    void NotifyCreated() { Notify(Stage::Absent, Stage::Created, &D3D9DeviceChangeCallback::OnDeviceCreated); }
    void NotifyReset() { Notify(Stage::Created, Stage::Reset, &D3D9DeviceChangeCallback::OnDeviceReset); }
    void NotifyLost() { Notify(Stage::Reset, Stage::Created, &D3D9DeviceChangeCallback::OnDeviceLost); }
    void NotifyDestroyed() { Notify(Stage::Created, Stage::Absent, &D3D9DeviceChangeCallback::OnDeviceDestroyed); }

private:
    enum class Stage
    {
        Absent,
        Created,
        Reset
    };

    struct Entry
    {
        bool operator==(const D3D9DeviceChangeCallback* other) const { return listener == other; }

        D3D9DeviceChangeCallback* listener = nullptr;
        Stage stage = Stage::Absent;
    };

    void Notify(Stage from, Stage to, void (D3D9DeviceChangeCallback::*operation)());

    DynamicVector<Entry> entries;
    Stage deviceStage = Stage::Absent;
};

} // namespace Velk
