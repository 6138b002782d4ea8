/*
 * Checks how string tables are loaded, searched and replaced. Each test writes tables into its own
 * String folder, calls Load and then looks identifiers up. The system is a singleton that keeps
 * its texts between calls, so the order of the Load and Reload calls decides which table a lookup
 * sees.
 */
#include "engine/foundation/errors/Errors.h"
#include "engine/services/StringSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/StringTables.h"

#include <utility>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class StringSystemTest : public EngineTest
{
protected:
    // Starts each test with no installed language, in which case Load takes the English table.
    ScopedVariable installedLanguage = {"KELVORT_LANGUAGE", nullptr};
    StringSystem& strings = StringSystem::Get();
};

TEST_F(StringSystemTest, TheFirstEntryWinsAndLineBreaksAreExpanded)
{
    WriteStringTable("English", {{"IDS_A", "Line1\\nLine2"}, {"IDS_A", "later"}, {"IDS_B", "b"}});
    strings.Load();

    EXPECT_EQ(strings.GetString(u"IDS_A"), u"Line1\nLine2");
    // The duplicate of IDS_A still takes up index 1, so IDS_B, written third, is found at 2.
    EXPECT_EQ(strings.FindStringIndex(u"IDS_B"), 2);
    strings.SetMockMode(true);
    EXPECT_EQ(strings.GetString(u"IDS_A"), u"Mock");
}

TEST_F(StringSystemTest, OnlyTheFirstUnknownIdentifierIsReported)
{
    WriteStringTable("English", {{"IDS_A", "a"}});
    strings.Load();

    EXPECT_EQ(strings.GetString(u"ids_a"), u"String Not Found");
    EXPECT_EQ(strings.GetString(u"IDS_B"), u"String Not Found");
    // Lookup is case-sensitive, so ids_a misses IDS_A and is reported; IDS_B misses as well but
    // adds no second report.
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to find StringID: 'ids_a'.  NOTE: Any following StringID failures "
                                          "will be supressed.\n"));
}

TEST_F(StringSystemTest, TheInstalledLanguageIsUsedWhenItHasATable)
{
    WriteStringTable("English", {{"IDS_YES", "Yes"}});
    WriteStringTable("French", {{"IDS_YES", "Oui"}});

    // The order matters. Welsh has no table, so the first run falls back to English, but the last
    // one stays with French, the language loaded just before it.
    const std::pair<const char*, StringView> runs[] = {{"Welsh", u"Yes"}, {"French", u"Oui"}, {"Welsh", u"Oui"}};
    for (const auto& [language, text] : runs)
    {
        installedLanguage.Set(language);
        strings.Load();
        EXPECT_EQ(strings.GetString(u"IDS_YES"), text) << language;
    }
}

TEST_F(StringSystemTest, AMissingTableKeepsTheTextsUnlessReloading)
{
    WriteStringTable("English", {{"IDS_A", "a"}});
    strings.Load();
    std::filesystem::remove("String/English.str");

    strings.Load();
    EXPECT_NE(strings.FindStringInfo(u"IDS_A"), nullptr);
    strings.Reload();
    EXPECT_EQ(strings.FindStringInfo(u"IDS_A"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'English.str'"), HasSubstr("subDir(.\\String)")));
}

TEST_F(StringSystemTest, AReportAboutTheNewTableCanStillUseTheOldTexts)
{
    struct Dialog : ErrorHandler
    {
        void HandleError(StringView) override { button = StringSystem::Get().GetString(u"IDS_OK"); }

        DynamicString button;
    };
    WriteStringTable("English", {{"IDS_A", "a"}, {"IDS_OK", "OK"}});
    strings.Load();
    // This table makes Load raise a report, and the handler asks for IDS_OK at that moment. The
    // old texts must therefore stay in place until the new table has been read.
    WriteWholeFile("String/English.str", "TXT\nNumStrungs 1\n");

    Dialog dialog;
    // The dialog is a local object, so the former handler is put back before the test ends.
    ErrorHandler* const capture = std::exchange(GetErrorHooks().handler, &dialog);
    strings.Load();
    GetErrorHooks().handler = capture;

    EXPECT_EQ(dialog.button, u"OK");
    EXPECT_EQ(strings.FindStringInfo(u"IDS_OK"), nullptr);
}

} // namespace
} // namespace Velk
