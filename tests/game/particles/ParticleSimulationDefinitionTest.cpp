/*
 * Writes particle definitions to text or archives and reads them back, often after the text has
 * been altered, to check what the reader accepts, reports or refuses. MakeText supplies a regular
 * text, Replace then changes its first match, and the fixture's definition takes the result.
 * TakeErrors shows which warnings the reading raised. The last tests leave files aside and check
 * what CopyFrom carries over between emitters and between affectors.
 */
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/particles/affectors/ParticleAffector_Drag.h"
#include "game/particles/emitters/ParticleEmitter_Point.h"
#include "game/particles/emitters/ParticleEmitter_Sphere.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using EmitterKind = ParticleEmitter::Kind;
using AffectorKind = ParticleAffector::Kind;

std::string Repeat(std::string_view text, int count)
{
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

class ParticleSimulationDefinitionTest : public EngineTest
{
protected:
    /// The text of a definition with point emitters and drag affectors, all as they are created.
    static std::string MakeText(int emitterCount, int affectorCount)
    {
        ParticleSimulationDefinition source;
        for (int i = 0; i < emitterCount; ++i)
            source.CreateEmitter(EmitterKind::Point);
        for (int i = 0; i < affectorCount; ++i)
            source.CreateAffector(AffectorKind::Drag);
        // An easily recognised value, by which tests see that damage elsewhere in the text did not
        // keep the length from being read.
        source.length = 7.0f;
        return WriteToText(source);
    }

    ParticleSimulationDefinition definition;
};

TEST_F(ParticleSimulationDefinitionTest, ConvertsTheSampleToItsTwin)
{
    ExpectSampleTwins("particle.particle", [](const FilePath& source, const FilePath& destination, ArchiveType type) {
        ParticleSimulationDefinition sample;
        EXPECT_TRUE(sample.LoadFromFile(source));
        // The name comes from the file's name without its extension.
        EXPECT_EQ(sample.GetName(), u"particle");
        EXPECT_TRUE(sample.SaveToFile(destination, type));
    });
}

TEST_F(ParticleSimulationDefinitionTest, StoresTheValuesOfEachAffectorKindLast)
{
    // Pairs each kind with the text of its own values as they are on creation.
    const std::pair<AffectorKind, std::string> cases[] = {
        {AffectorKind::ColorOscillator,
         "TransitionPeriod 1.000000\nStartColor ffffffff\nStartAlpha 1.000000\nEndColor ffffffff\nEndAlpha 1.000000\n"},
        {AffectorKind::Drag, "DragCoefficient 1.000000\n"},
        {AffectorKind::Fade, "DoFadeOut TRUE\nFadeOutTime 1.000000\nDoFadeIn FALSE\nFadeInTime 1.000000\n"},
        {AffectorKind::Jitter, "JitterForce 0.000000\nUseCommonForce FALSE\n"},
        {AffectorKind::KillParticlesNearPoint, "Point [ 0.000000 0.000000 0.000000 ]\nDistance 1.000000\n"},
        {AffectorKind::LinearBoundedInflate,
         "MinWidth 0.000000\nMaxWidth 0.000000\nMinHeight 0.000000\nMaxHeight 0.000000\n"},
        {AffectorKind::LinearForceInDirection,
         "MinForce 1.000000\nMaxForce 1.000000\nDirection [ 1.000000 0.000000 0.000000 ]\n"},
        {AffectorKind::LinearForceToPoint,
         "MinForce 1.000000\nMaxForce 1.000000\nPoint [ 0.000000 0.000000 0.000000 ]\n"},
        {AffectorKind::LinearInflate, "WidthInflateRate 1.000000\nHeightInflateRate 1.000000\n"},
        {AffectorKind::RotateAboutAxis,
         "AngularVelocity 1.000000\nRadius 1.000000\nAxisOfRotation [ 1.000000 0.000000 0.000000 ]\n"
         "AxisOrigin [ 0.000000 0.000000 0.000000 ]\n"},
        {AffectorKind::SizeOscillator,
         "TransitionPeriod 1.000000\nBeginSizeX 1.000000\nBeginSizeY 1.000000\nEndSizeX 3.000000\nEndSizeY 3.000000\n"},
    };
    // The count of attached emitters closes the part that all affectors share, so the match from
    // there to the end proves that a kind writes exactly these values, in this order, and nothing
    // after them.
    for (const auto& [kind, values] : cases)
        EXPECT_THAT(WriteToText(*definition.CreateAffector(kind)), EndsWith("numAttachedEmitters 0\n" + values));
}

TEST_F(ParticleSimulationDefinitionTest, ConvertsEveryKindThatHasAClass)
{
    // Goes through all the enum's values, including kinds without a class, for which nothing is
    // added. The sizes below count those that have one.
    for (EmitterKind kind : EnumValues<EmitterKind>())
        definition.CreateEmitter(kind);
    for (AffectorKind kind : EnumValues<AffectorKind>())
        definition.CreateAffector(kind);
    ASSERT_EQ(definition.GetEmitters().size(), 3u);
    ASSERT_EQ(definition.GetAffectors().size(), 11u);

    for (ArchiveType type : bothArchiveTypes)
    {
        ParticleSimulationDefinition copy;
        CopyThrough(type, definition, copy);
        // Comparing the two as text covers every value that is stored, whichever archive type
        // carried the copy.
        EXPECT_EQ(WriteToText(copy), WriteToText(definition));
    }
    EXPECT_THAT(WriteToText(*definition.GetEmitters()[0]),
                testing::AllOf(testing::StartsWith("Name \"Point\"\n"), EndsWith("AngleVariance 3.141593\n"),
                               HasSubstr("numTextures 2\ntextureName \"\"\ntextureName \"\"\n")));
}

TEST_F(ParticleSimulationDefinitionTest, FailsOnAKindWithoutAClass)
{
    const std::string text = MakeText(2, 1);

    // Only the first of the two emitters changes its kind. The name is a known one but has no
    // class, so reading fails and leaves no emitters behind.
    EXPECT_EQ(ReadFromText(Replace(text, "\"Point\"", "\"MeshSurface\""), definition).failure,
              u"'EmitterType' is \"MeshSurface\", which no file may hold");
    EXPECT_TRUE(definition.GetEmitters().empty());

    EXPECT_EQ(ReadFromText(Replace(text, "\"Drag\"", "\"Exposed_By_Controller\""), definition).failure,
              u"'AffectorType' is \"Exposed_By_Controller\", which no file may hold");
    EXPECT_TRUE(definition.GetAffectors().empty());

    // Kind names are matched with their case, so "drag" is unknown. This failure also logs an
    // error, while the two above only return their reason: TakeErrors finds a single entry for all
    // three.
    EXPECT_EQ(ReadFromText(Replace(text, "\"Drag\"", "\"drag\""), definition).failure,
              u"an 'AffectorType' is missing or names no known kind");
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to convert 'drag' to an enum value.\n"));
}

TEST_F(ParticleSimulationDefinitionTest, WarnsOfSurplusItemsAndDropsThem)
{
    const std::string emitter = WriteToText(*definition.CreateEmitter(EmitterKind::Ring));
    const std::string affector = WriteToText(*definition.CreateAffector(AffectorKind::Fade));
    std::string text = MakeText(10, 15);
    // The extra emitter goes in front, so the Ring becomes emitter 0 and the last Point is the one
    // beyond the limit of 10.
    text = Replace(text, "NumEmitters 10\n", "NumEmitters 11\nEmitterType \"Ring\"\nEmitterContents\n" + emitter);
    // The first match now lies in the Ring. Its names become "First" and two empty ones, of which
    // the third is surplus.
    text = Replace(text, "numTextures 2\n", "numTextures 3\ntextureName \"First\"\n");
    // Likewise the Fade becomes affector 0, and the last Drag is the sixteenth and is dropped.
    text = Replace(text, "NumAffectors 15\n", "NumAffectors 16\nAffectorType \"Fade\"\nAffectorContents\n" + affector);
    // Falls into the Fade, which is now the first affector. Ten names fit, and the eleventh,
    // "Point", is put last so that its absence shows that the surplus was dropped.
    text = Replace(text, "numAttachedEmitters 0\n",
                   "numAttachedEmitters 11\n" + Repeat("attachedEmitterName \"Ring\"\n", 10) +
                       "attachedEmitterName \"Point\"\n");

    EXPECT_TRUE(ReadFromText(text, definition));

    // One warning for each list that is too long, in the order in which the lists are read.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NumEmitters exceeds"), HasSubstr("numTextures exceeds"),
                                          HasSubstr("NumAffectors exceeds"), HasSubstr("numAttachedEmitters exceeds")));
    EXPECT_EQ(definition.GetEmitters().size(), 10u);
    EXPECT_EQ(definition.GetAffectors().size(), 15u);
    EXPECT_EQ(definition.GetEmitters()[0]->settings.textureNames[0], u"First");
    EXPECT_EQ(definition.GetAffectors()[0]->FindAttachedEmitter(u"Point"), -1);
    EXPECT_EQ(definition.length, 7.0f);
    // The definition is full with 10 emitters, so creating another gives null.
    EXPECT_EQ(definition.CreateEmitter(EmitterKind::Point), nullptr);
}

TEST_F(ParticleSimulationDefinitionTest, ReadsPastMissingLabels)
{
    std::string text = MakeText(1, 1);
    // The two texture lines are equal, so the same text is listed twice to remove both.
    for (const char* line : {"\tEmitRate 1.000000\n", "\tBillboardAnchor 0\n", "\tParticleFacing 0\n",
                             "\tnumTextures 2\n", "\ttextureName \"\"\n", "\ttextureName \"\"\n"})
        text = Replace(text, line, "");

    EXPECT_TRUE(ReadFromText(text, definition));

    // Six lines are gone but there are four errors: with the count of textures missing, their
    // names are not asked for.
    EXPECT_EQ(TakeErrors().size(), 4u);
    const ParticleEmitterSettings& settings = definition.GetEmitters()[0]->settings;
    // A missing number leaves the value at 1, whereas a missing enum value becomes Invalid.
    EXPECT_EQ(settings.emitRate, 1.0f);
    EXPECT_EQ(settings.billboardAnchor, BillboardAnchor::Invalid);
    EXPECT_EQ(settings.facing, ParticleFacing::Invalid);
    EXPECT_EQ(definition.length, 7.0f);
}

TEST_F(ParticleSimulationDefinitionTest, AttachesAffectorsByExactNameAndFollowsARenaming)
{
    std::string text = Replace(MakeText(3, 1), "Name \"Point\"", "Name \"Smoke\"");
    // The first match is now the second emitter, since the first is already called Smoke. The
    // third stays Point.
    text = Replace(text, "Name \"Point\"", "Name \"Fire\"");
    // Of these names, "Fire" fits emitter 1, "smoke" differs from Smoke in its case, and "Ring"
    // names an emitter that does not exist yet.
    text = Replace(text, "numAttachedEmitters 0\n",
                   "numAttachedEmitters 3\n"
                   "attachedEmitterName \"Fire\"\nattachedEmitterName \"smoke\"\nattachedEmitterName \"Ring\"\n");
    ASSERT_TRUE(ReadFromText(text, definition));
    const ParticleAffector& affector = *definition.GetAffectors()[0];
    const auto getFlags = [&] {
        // Index 3 is asked for before there is a fourth emitter, and must then give false.
        return std::array{affector.AffectsEmitter(0), affector.AffectsEmitter(1), affector.AffectsEmitter(2),
                          affector.AffectsEmitter(3)};
    };
    EXPECT_THAT(getFlags(), ElementsAre(false, true, false, false));

    definition.GetEmitters()[1]->SetName(u"Flame");
    // The new emitter is called Ring, the name already on the affector's list, so it is attached
    // as soon as it exists.
    definition.CreateEmitter(EmitterKind::Ring);

    EXPECT_THAT(getFlags(), ElementsAre(false, true, false, true));
    EXPECT_EQ(affector.FindAttachedEmitter(u"Fire"), -1);
    // Fire was first on the list, but Flame is found at position 2: the renamed entry has moved
    // behind "smoke" and "Ring".
    EXPECT_EQ(affector.FindAttachedEmitter(u"Flame"), 2);
}

TEST_F(ParticleSimulationDefinitionTest, StaysAsItWasWhenTheFileCannotBeOpened)
{
    definition.CreateEmitter(EmitterKind::Point);

    // Opening comes before any change, so the emitter created above and the name must both be as
    // they were.
    EXPECT_FALSE(definition.LoadFromFile(u"Missing.particle"));

    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(definition.GetEmitters().size(), 1u);
    EXPECT_EQ(definition.GetName(), u"");
}

TEST_F(ParticleSimulationDefinitionTest, CopiesEmittersButForWhatTheyKeep)
{
    ParticleEmitter_Sphere source(definition);
    // Each value set here differs from that of a new emitter, so that the copy shows which were
    // taken over and which were kept.
    source.SetName(u"Source");
    source.settings.isEnabled = false;
    source.settings.emitRate = 8.0f;
    source.settings.textureNames[0] = u"Spark";
    source.shape.polarSpeed = 3.0f;
    source.latitudeStop = 1.0f;

    ParticleEmitter_Sphere sphere(definition);
    sphere.CopyFrom(source);
    // The name, the enabled state and the latitude stay the sphere's own, while the shape's speed
    // is copied.
    EXPECT_EQ(sphere.GetName(), u"Sphere");
    EXPECT_TRUE(sphere.settings.isEnabled);
    EXPECT_EQ(sphere.shape.polarSpeed, 3.0f);
    EXPECT_EQ(sphere.latitudeStop, pi);
    // The copied texture name has led to a texture, which ReleaseResources gives up again.
    EXPECT_NE(sphere.GetTexture(), nullptr);
    sphere.ReleaseResources();
    EXPECT_EQ(sphere.GetTexture(), nullptr);

    ParticleEmitter_Point point(definition);
    // Between different classes the shared settings are copied, and what belongs to the point
    // alone keeps its value.
    point.CopyFrom(source);
    EXPECT_EQ(point.settings.emitRate, 8.0f);
    EXPECT_EQ(point.angleVariance, pi);
}

TEST_F(ParticleSimulationDefinitionTest, CopiesAffectorsButNotTheirKind)
{
    ParticleAffector_Drag source;
    source.SetName(u"Air");
    source.startTime = 2.0f;
    source.dragCoefficient = 5.0f;
    // The index is stored without an emitter behind it, as the source belongs to no definition.
    source.SetAffectsEmitter(4, true);

    ParticleAffector& drag = *definition.CreateAffector(AffectorKind::Drag);
    drag.CopyFrom(source);
    // The texts agree in full, so an affector takes over the name as well, unlike an emitter.
    EXPECT_EQ(WriteToText(drag), WriteToText(source));
    EXPECT_TRUE(drag.AffectsEmitter(4));

    ParticleAffector& fade = *definition.CreateAffector(AffectorKind::Fade);
    // A Drag copied into a Fade passes on what all affectors share, such as the start time, but
    // the target remains a Fade.
    fade.CopyFrom(source);
    EXPECT_EQ(fade.GetKind(), AffectorKind::Fade);
    EXPECT_EQ(fade.startTime, 2.0f);
}

} // namespace
} // namespace Velk
