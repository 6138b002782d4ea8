/*
 * Keeps the cursor's images in step with the Direct3D device and hands it the one for the current
 * state. The constructor spreads the image table into renderStates by state; a device reset then
 * loads the textures by those names, and a device loss drops them while names and hot spots stay
 * for the next reset. ShowState does the actual switching, for SetState on a change and for every
 * reset.
 */
#include "game/hud/interface/Cursor.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/input/InputState.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/media/textures/NamedTexture.h"
#include "engine/media/textures/TextureSystem.h"
#include "platform/devices/graphics/GraphicsDevice.h"

namespace Velk
{
namespace
{

using enum Cursor::RenderState;

struct CursorImage
{
    Cursor::RenderState state = Invalid;
    StringView textureName;
    Point hotSpot;
};

/// The arrow of the plain cursor points from further in than the others, whose tips sit at their top edge.
constexpr Point arrowHotSpot = {10, 5};
constexpr Point tipHotSpot = {8, 1};

constexpr CursorImage cursorImages[] = {
    {Normal, u"Cursor.tga", arrowHotSpot},
    {Attack, u"Cursor_Attack.tga", tipHotSpot},
    {Move, u"Cursor_CapitalShip_Move.tga", tipHotSpot},
    {UseAbility, u"Cursor_CapitalShip_UseAbility.tga", tipHotSpot},
    {PlaceModule, u"Cursor_ModulePlacement.tga", tipHotSpot},
    {RightClickAttack, u"Cursor_RightClickAttack.tga", tipHotSpot},
    {RightClickMove, u"Cursor_RightClickMove.tga", tipHotSpot},
    {Focus, u"Cursor_Focus.tga", tipHotSpot},
    {SetRallyPoint, u"Cursor_SetRallyPoint.tga", tipHotSpot},
    {Ping, u"Cursor_Ping.tga", tipHotSpot},
    {AllyPingAttack, u"Cursor_AllyPingAttack.tga", tipHotSpot},
    {AllyPingDefend, u"Cursor_AllyPingDefend.tga", tipHotSpot},
    {InvalidAction, u"Cursor_InvalidAction.tga", tipHotSpot},
};

} // namespace

Cursor::Cursor()
{
    // States without a row, such as None, keep an empty name and so are passed over by the loading
    // in OnDeviceReset.
    for (const CursorImage& image : cursorImages)
    {
        renderStates[image.state].textureName = image.textureName;
        renderStates[image.state].hotSpot = image.hotSpot;
    }
}

void Cursor::Initialize()
{
    // A device that exists already is reset for the cursor at once.
    D3D9Device::Get().AddListener(*this);
}

void Cursor::Shutdown()
{
    D3D9Device::Get().RemoveListener(*this);
}

Point Cursor::GetPosition() const
{
    return InputState::Get().GetCursorPosition();
}

bool Cursor::IsInWindow() const
{
    return InputState::Get().IsCursorInWindow();
}

void Cursor::SetState(RenderState state)
{
    if (state != currentState)
        ShowState(state);
}

void Cursor::ShowState(RenderState state)
{
    // Recorded even without a device. SetState(Attack) then displays nothing, the next reset shows
    // Normal, and a later SetState(Attack) counts as a change and displays its image.
    currentState = state;
    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    if (!graphics)
        return;

    const RenderStateInfo& info = renderStates[state];
    const DeviceTexture* image = info.texture ? info.texture->GetDeviceTexture() : nullptr;
    graphics->SetCursorImage(image, info.hotSpot);
    graphics->SetCursorVisible(image != nullptr);
}

void Cursor::DrawHotSpot() const
{
    const Point position = GetPosition();
    Prim2D::Get().AddRectangle(Color(NamedColor::Red), Rectangle::FromPositionAndSize(position, {1, 1}));
}

void Cursor::OnDeviceReset()
{
    TextureSystem& textures = TextureSystem::Get();
    for (RenderStateInfo& info : renderStates)
    {
        if (info.textureName.IsEmpty())
            continue;
        const StringView name = GetTextureName(info.textureName);
        if (textures.FindTextureFile(name))
            info.texture = textures.FindOrLoadTexture(name);
        else
            ReportWarning("Failed to find the cursor image '%s'.\n", info.textureName);
    }
    // Goes past SetState, whose comparison would skip the call when Normal is already the current
    // state, and the reset device would not be handed the newly loaded image.
    ShowState(Normal);
}

void Cursor::OnDeviceLost()
{
    // currentState stays as it was; a ShowState before the next reset finds no texture and passes
    // on a null image.
    for (RenderStateInfo& info : renderStates)
        info.texture.reset();
}

} // namespace Velk
