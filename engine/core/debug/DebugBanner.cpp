/*
 * Covers the back buffer with a faint black rectangle and centres the text over it. The
 * rectangle's batch is stopped before the font draws, so that the text is not dimmed with the
 * picture.
 */
#include "engine/core/debug/DebugBanner.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/primitives/Prim2D.h"

namespace Velk
{

void DrawDebugBanner(StringView text, const Color& color)
{
    constexpr Color veil = {0.0f, 0.0f, 0.0f, 0.2f};
    const Rectangle screen = Rectangle::FromPositionAndSize({}, D3D9Device::Get().GetBackBufferSize());

    Prim2D& batch = Prim2D::Get();
    batch.Start(PipelineEffectId::Prim2D);
    batch.AddRectangle(veil, screen);
    batch.Stop();

    FontSystem::Get().GetFont(FontId::Debugger).DrawText(text, screen, color, Font::GetCenteredTextFormat());
}

} // namespace Velk
