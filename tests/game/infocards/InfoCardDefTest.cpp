/*
 * Checks that a card layout definition holds invalid fonts and zero sizes until it is registered,
 * and that registering fills it from the data entry named InfoCard, where fonts and icons are
 * given by name.
 */
#include "game/infocards/InfoCardDef.h"
#include "tests/support/GalaxyTest.h"

namespace Velk
{
namespace
{

using InfoCardDefTest = GalaxyTest;

TEST_F(InfoCardDefTest, TheGamesCardLayoutReadsWholeWithFontsByNameAndStartsAtZeroWithoutIt)
{
    InfoCardDef def;
    EXPECT_EQ(def.fontDefault, FontId::Invalid);
    EXPECT_EQ(def.minWidth, 0);
    EXPECT_EQ(def.stringInfoIconSizeDefault, (Size{0, 0}));

    // Registering overwrites these same fields, so the defaults have to be checked first.
    def.RegisterDef(u"InfoCard");
    EXPECT_EQ(def.fontDefault, FontId::InfoCardStandard);
    EXPECT_EQ(def.fontEntityName, FontId::InfoCardKing);
    EXPECT_EQ(def.minWidth, 240);
    EXPECT_EQ(def.entityIconSize, (Size{40, 40}));
    EXPECT_EQ(def.textPositions[InfoCardDef::TextPosition::DefaultStatistic].offset, 140);
    EXPECT_EQ(def.maxIndividualCapitalShips, 8);
    EXPECT_EQ(def.nextResearchValueIcon.GetName(), u"HUDOrderInfoCardIconMove");
}

} // namespace
} // namespace Velk
