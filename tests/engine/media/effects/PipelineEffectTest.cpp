/*
 * Checks how effect files become techniques and passes that can be drawn. Creating the effects
 * reads the files in the working folder and picks one technique for an effect; drawing then goes
 * through Begin, ForEachPass and End. An effect without a usable technique or device takes the
 * same calls and runs no pass, so callers need no check of their own.
 */
#include "engine/media/device/D3D9Device.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"

#include <filesystem>
#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class PipelineEffectTest : public EngineTest
{
protected:
    PipelineEffectTest() { devices.StartGraphics(); }

    // Replaces the ship's file and loads the effects again. The effect objects stay in place, so
    // the reference held by the fixture shows the new contents.
    void LoadShipEffect(const std::string& contents)
    {
        WriteWholeFile(workingFolder / "PipelineEffect/VQ_Ship.fx", contents);
        effects.CreateEffects();
    }

    // Also checks that the passes are numbered upward from 0. The parameter is set even on effects
    // that cannot draw, which must do no harm.
    static int CountDrawnPasses(PipelineEffect& effect)
    {
        int count = 0;
        effect.Begin();
        effect.SetFloat(EffectParameter::Time, 1.0f);
        effect.ForEachPass([&](EffectPass pass) { EXPECT_EQ(pass.index, count++); });
        effect.End();
        return count;
    }

    // Finds the technique from what was recorded by the graphics device rather than by asking the
    // effect. The result is empty if no pass ran.
    DynamicString GetDrawnTechnique()
    {
        const Vertex3D line[2];
        devices.graphics.BeginFrame();
        ship.Begin();
        ship.ForEachPass([&](EffectPass pass) { devices.graphics.Draw3D(pass, PrimitiveKind::Lines, line, {}); });
        ship.End();

        const std::span<const RecordedDraw> draws = devices.graphics.GetFrame().GetDraws();
        return draws.empty() ? StringView() : draws.front().GetTechniqueName();
    }

    HeadlessDevices devices;
    PipelineEffectSystem& effects = PipelineEffectSystem::Get();
    PipelineEffect& ship = effects.GetEffect(PipelineEffectId::Ship);
};

TEST_F(PipelineEffectTest, IdsKeepTheirNumbers)
{
    const auto getName = [](int id) { return PipelineEffectSystem::GetFileName(PipelineEffectId(id)); };
    EXPECT_EQ(getName(-1), "Invalid");
    EXPECT_EQ(getName(0), "SetupDefaultStates.fx");
    EXPECT_EQ(getName(16), "VQ_Ship.fx");
    EXPECT_EQ(getName(33), "PostProcessFinal.fx");
    // The numbers run from 0 to 33, and one past the end gives an empty name.
    EXPECT_EQ(getName(34), "");
}

TEST_F(PipelineEffectTest, ChoosesTheBestTechniqueWhereverItStands)
{
    const std::string withoutVertexShader = "technique RenderWithoutVertexShader { pass A {} }\n";
    const std::string withoutPixelShader = "technique RenderWithoutPixelShader { pass A {} }\n";
    const std::string withPixelShader = "technique RenderWithPixelShader { pass A {} }\n";

    // The best technique stands in the middle of the file, so taking the first or the last one
    // would fail.
    LoadShipEffect(withoutVertexShader + withPixelShader + withoutPixelShader);
    EXPECT_EQ(ship.GetTechnique(), Technique::WithPixelShader);
    EXPECT_EQ(GetDrawnTechnique(), u"RenderWithPixelShader");

    LoadShipEffect(withoutVertexShader + withoutPixelShader);
    EXPECT_EQ(GetDrawnTechnique(), u"RenderWithoutPixelShader");

    // Technique names are matched with their case, so the second one is not recognized. The one
    // without a vertex shader is not enough by itself to make the effect valid.
    LoadShipEffect(withoutVertexShader + "technique renderwithpixelshader { pass A {} }\n");
    EXPECT_FALSE(ship.HasValidTechnique());
    EXPECT_EQ(CountDrawnPasses(ship), 0);
}

TEST_F(PipelineEffectTest, DrawsNothingWithoutItsFileAnIdOrADevice)
{
    std::filesystem::remove(workingFolder / "PipelineEffect/VQ_Ship.fx");
    effects.CreateEffects();
    // A missing file is reported once, when the effects are created, and drawing afterwards adds
    // no pass.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("VQ_Ship.fx")));
    EXPECT_EQ(CountDrawnPasses(ship), 0);
    EXPECT_EQ(CountDrawnPasses(effects.GetEffect(PipelineEffectId::Invalid)), 0);

    // This effect has its file and draws one pass, so the zero after the release is due to the
    // missing device.
    PipelineEffect& star = effects.GetEffect(PipelineEffectId::Star);
    EXPECT_EQ(CountDrawnPasses(star), 1);
    D3D9Device::Get().ReleaseDevice();
    EXPECT_EQ(CountDrawnPasses(star), 0);
}

TEST_F(PipelineEffectTest, TheDebugPageShowsEffectsWithoutATechniqueInRed)
{
    LoadShipEffect("technique Other { pass A {} }");
    DebugTextRender page;
    effects.PrintTechniques(page);

    // The page has a line for each effect, at the index of its number. The check must stop the
    // test on failure because the lines below index into the list.
    ASSERT_EQ(page.GetLines().size(), 34u);
    EXPECT_EQ(page.GetLines()[1].text, u"Prim2D.fx : Technique=RenderWithPixelShader");
    EXPECT_EQ(page.GetLines()[16].text, u"VQ_Ship.fx : No Valid Technique Available");
    EXPECT_EQ(page.GetLines()[16].textColor, Color(NamedColor::Red));
}

} // namespace
} // namespace Velk
