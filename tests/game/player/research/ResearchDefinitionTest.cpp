/*
 * Checks how research data is written as text and read back, mostly through round trips in which
 * one string is both the input and the expected output. Two loops run over the enum values, so a
 * modifier type added later is tested without editing them. The other cases cover starting values,
 * the limit on prerequisites, string identifiers and the lab types of a field.
 */
#include "game/player/research/IResearchSubjectDefinition.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <map>
#include <string>

namespace Velk
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using ResearchDefinitionTest = EngineTest;

TEST_F(ResearchDefinitionTest, ValuesThatAFileMustGiveStartAtMinusOne)
{
    IResearchSubjectDefinition subject;
    // A default subject has no entries in these lists, so one of each is added to make the
    // entries' own starting values show up in the text.
    subject.prerequisites.EmplaceBack();
    subject.floatModifiers.EmplaceBack();

    EXPECT_THAT(WriteToText(subject),
                AllOf(HasSubstr("Level -1\nMinimumArtifactLevel -1\n"
                                "BaseUpgradeTime -1.000000\nPerLevelUpgradeTime -1.000000\n"),
                      HasSubstr("Tier -1\nonlyWorksIfTierLabsExist FALSE\nMaxNumResearchLevels 0\n"),
                      HasSubstr("baseValue -1.000000\n\tperLevelValue -1.000000\n")));
}

TEST_F(ResearchDefinitionTest, OnlySomeFloatModifiersHaveALink)
{
    // Maps a modifier type to the link line it must write. A type that is absent here must write
    // none, so a new type with a link fails the loop below until it gets an entry.
    const std::map<std::string, std::string> links = {
        {"PlanetPopulationCapAdjustment", "linkedPlanetType \"Ice\"\n"},
        {"PlanetUpgradeBuildRateAdjustment", "linkedPlanetUpgradeType \"Home\"\n"},
        {"PlanetUpgradeCostAdjustment", "linkedPlanetUpgradeType \"Invalid\"\n"},
        {"WeaponDamageAdjustment", "linkedWeaponClass \"BEAM\"\n"},
        {"WeaponIgnoresShieldsAdjustment", "linkedWeaponClass \"DART\"\n"},
        {"WeaponRangeAdjustment", "linkedWeaponClass \"ION\"\n"},
        {"WeaponRateOfFireAdjustment", "linkedWeaponClass \"WAVE\"\n"},
    };

    for (ResearchFloatModifierType type : EnumValues<ResearchFloatModifierType>())
    {
        const std::string name(EnumName(type));
        const std::string text = "modifierType \"" + name + "\"\nbaseValue 0.500000\nperLevelValue 0.250000\n" +
                                 (links.contains(name) ? links.at(name) : "");
        // A fresh table for each type keeps a link read for the previous type from reaching this
        // output.
        ResearchFloatModifierTable modifier;
        ReadFromText(text, modifier);
        EXPECT_EQ(WriteToText(modifier), text);
    }
}

TEST_F(ResearchDefinitionTest, OnlyColonizingHasALinkAmongTheBoolModifiers)
{
    for (ResearchBoolModifierType type : EnumValues<ResearchBoolModifierType>())
    {
        const std::string name(EnumName(type));
        const std::string text = "modifierType \"" + name + "\"\n" +
                                 (name == "PlanetIsColonizable" ? "linkedPlanetType \"Volcanic\"\n" : "");
        ResearchBoolModifierTable modifier;
        ReadFromText(text, modifier);
        EXPECT_EQ(WriteToText(modifier), text);
    }
}

TEST_F(ResearchDefinitionTest, AThirdPrerequisiteIsReportedAndDropped)
{
    ResearchPrerequisites prerequisites;
    const ArchiveResult result = ReadFromText("NumResearchPrerequisites 3\n"
                                              "ResearchPrerequisite\n\tSubject \"AB\"\n\tLevel 2\n"
                                              "ResearchPrerequisite\n\tSubject \"C\"\n\tLevel 1\n"
                                              "ResearchPrerequisite\n\tSubject \"D\"\n\tLevel 5\n",
                                              prerequisites);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("3 requested but only 2 allowed")));
    // The third entry is still consumed from the text although it is not stored; otherwise its
    // lines would be left over as unread input.
    EXPECT_FALSE(result.hasUnreadInput);
    EXPECT_TRUE(prerequisites.ContainsSubject(EntityDefName(u"C")));
    // Subject names are compared with case, so "ab" does not match the stored "AB".
    EXPECT_FALSE(prerequisites.ContainsSubject(EntityDefName(u"ab")));
    EXPECT_FALSE(prerequisites.ContainsSubject(EntityDefName(u"D")));
    // The checksum adds the character codes of each name and its level: 133 for "AB" at level 2
    // plus 68 for "C" at level 1, 201 in all. A stored "D" at level 5 would add another 73.
    EXPECT_EQ(prerequisites.GetCheckSum(), (65u + 66 + 2) + (67 + 1));
}

TEST_F(ResearchDefinitionTest, ModifierStringIdsFollowTheNamesWithThreeExceptions)
{
    using enum ResearchFloatModifierType;

    EXPECT_EQ(ResearchFloatModifierTypeToStringId(MassReduction), u"IDS_RESEARCHFLOATMODIFIER_MASSREDUCTION");
    // This identifier leaves out the "From" of the enum name, so it cannot be built by
    // upper-casing that name.
    EXPECT_EQ(ResearchFloatModifierTypeToStringId(ExtractionRateFromResourceFocus),
              u"IDS_RESEARCHFLOATMODIFIER_EXTRACTIONRATERESOURCEFOCUS");
    for (ResearchFloatModifierType hidden : {CapitalShipMaxSlotLevel, ShipMaxSlotLevel, Invalid, Count})
        EXPECT_EQ(ResearchFloatModifierTypeToStringId(hidden), u"");
}

TEST_F(ResearchDefinitionTest, FleetResearchUsesBothLabsAndArtifactsNone)
{
    EXPECT_THAT(GetLabTypesForResearchField(ResearchField::Fleet),
                ElementsAre(PlanetModuleRoleType::ResearchCombat, PlanetModuleRoleType::ResearchNonCombat));
    EXPECT_TRUE(GetLabTypesForResearchField(ResearchField::Artifact).IsEmpty());
}

} // namespace

} // namespace Velk
