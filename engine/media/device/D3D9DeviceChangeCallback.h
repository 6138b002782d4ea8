#pragma once

namespace Velk
{

/// An owner of device resources. It hears created, then reset, and later lost, then destroyed; a reset of the device
/// is lost followed by reset. It registers with D3D9Device::AddListener.
class D3D9DeviceChangeCallback
{
public:
    virtual ~D3D9DeviceChangeCallback() = default;

    /// Makes the resources that survive a reset.
    virtual void OnDeviceCreated() {}
    virtual void OnDeviceDestroyed() {}

    /// Makes the resources that a reset loses, and whatever depends on the size of the back buffer.
    virtual void OnDeviceReset() {}
    virtual void OnDeviceLost() {}
};

} // namespace Velk
