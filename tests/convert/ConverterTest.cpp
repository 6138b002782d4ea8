// The real program, run by a shell in an empty folder.

#include "tests/support/ArchiveHelpers.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <span>
#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::StartsWith;

/// What a shell makes of the exit code -1.
constexpr int failureStatus = 255;

// What one run left behind. The two streams are kept apart, so that a test can tell regular output
// from reports.
struct Outcome
{
    int status = 0;
    std::string output;
    std::string errors;
};

std::string Example(const std::string& name)
{
    return ReadWholeFile(GetSourcePath("examples/" + name));
}

std::string Sample(const std::string& name)
{
    return ReadWholeFile(GetSourcePath("tests/data/samples/" + name));
}

// If the searched text is absent, find returns npos and the whole text comes back.
std::string CutBefore(const std::string& text, std::string_view find)
{
    return text.substr(0, text.find(find));
}

// The search starts before the final newline, which stays in the result: "a\nb\n" gives "b\n". A
// text of one line comes back whole, because npos + 1 is 0.
std::string GetLastLine(const std::string& text)
{
    return text.substr(text.rfind('\n', text.size() - 2) + 1);
}

// Each test gets a fresh folder, fills it with Write, runs shell commands in it and then compares
// the status, the streams and the bytes of the files left there.
class Converter : public testing::Test
{
protected:
    /// In the command, `kelvort` is the program. The working folder is also the user's home.
    Outcome Run(const std::string& command) const
    {
        // The streams go to a second folder, so that they do not show up in ListFolder as files
        // that the program made.
        const TemporaryFolder streams;
        // With HOME set to the working folder, a file put in the user's home would show up in
        // ListFolder. The parentheses run the command in a subshell: the redirections then cover
        // whole pipelines and && chains, and a ulimit ends with it. The status is written outside,
        // after the subshell has ended.
        const std::string script = "cd '" + folder.GetPath().string() + "'; unset XDG_DATA_HOME; HOME=$PWD; " +
                                   "PATH='" + GetConverterPath().parent_path().string() + "':$PATH; " + "S='" +
                                   streams.GetPath().string() + "'; (" + command +
                                   R"() >"$S/output" 2>"$S/errors"; echo $? >"$S/status")";
        // The script ends with an echo, so a failing command still gives 0 here. Another value
        // means that the shell could not do its own part, such as writing the status.
        EXPECT_EQ(std::system(script.c_str()), 0);
        // The status file ends with the newline of echo, which stoi ignores.
        return {std::stoi(ReadWholeFile(streams / "status")), ReadWholeFile(streams / "output"),
                ReadWholeFile(streams / "errors")};
    }

    // Joining the two streams lets one comparison show that both are empty.
    void ExpectSilentSuccess(const std::string& command) const
    {
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.status, 0) << command;
        EXPECT_EQ(outcome.output + outcome.errors, "") << command;
    }

    /// Also expects the folder to be as it was.
    void ExpectFailure(const std::string& command, const std::string& start, const std::string& reason) const
    {
        SCOPED_TRACE(command + ": " + reason);
        // The contents are compared as well as the names, so a destination that was emptied or
        // half written before the failure is noticed, and so is a new file.
        const auto before = ListFolder();
        const Outcome outcome = Run(command);

        EXPECT_EQ(outcome.status, failureStatus);
        EXPECT_EQ(outcome.output, "");
        // Reports may come before the final message, so only the last line is checked. It has to
        // begin with the program's name and end with a newline.
        EXPECT_THAT(GetLastLine(outcome.errors),
                    AllOf(StartsWith("kelvort: " + start), HasSubstr(reason), EndsWith("\n")));
        EXPECT_EQ(ListFolder(), before);
    }

    // The key is the last part of the path and a folder has empty contents: "folder/file" gives
    // the two keys "folder" and "file". Files of a test should therefore have different names,
    // even in different folders.
    std::map<std::string, std::string> ListFolder() const
    {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.GetPath()))
            contents[entry.path().filename()] = entry.is_regular_file() ? ReadWholeFile(entry) : "";
        return contents;
    }

    void Write(std::string_view name, std::string_view bytes) const { WriteWholeFile(folder / name, bytes); }
    std::string Read(std::string_view name) const { return ReadWholeFile(folder / name); }

    TemporaryFolder folder;
};

TEST_F(Converter, ExplainsAWrongCommandLine)
{
    // The destination is missing, which brings up the usage text on the output stream instead of
    // an error.
    const Outcome tooShort = Run("kelvort mesh a");
    EXPECT_EQ(tooShort.status, failureStatus);
    EXPECT_EQ(tooShort.output, "Usage: kelvort type src dest [format]\n"
                               "\t-type can be mesh, particle, brushes, entity\n"
                               "\t-format can be txt, bin. defaults to bin\n");

    // The first two differ from a valid kind only in case, so they show that the case of the kind
    // matters.
    for (const std::string kind : {"Mesh", "ENTITY", "Invalid"})
    {
        const Outcome unknown = Run("kelvort " + kind + " a b");
        EXPECT_EQ(unknown.status, failureStatus);
        // The message may come on either stream, but nothing may come with it, not even a newline
        // at the end.
        EXPECT_EQ(unknown.output + unknown.errors, kind + " is an unknown convert type");
    }
}

// The samples exist as pairs, a text and a binary file of the same name, and each must turn into
// the other byte for byte.
TEST_F(Converter, TurnsEachKindIntoItsTwinInPlaceAndCreatesNothingElse)
{
    for (const std::string name :
         {"mesh.mesh", "particle.particle", "brushes.brushes", "Buff.entity", "Fighter.entity"})
    {
        // The extension is the kind: "Buff.entity" gives "entity".
        const std::string kind = name.substr(name.find('.') + 1);
        Write("file", Sample("txt/" + name));

        // Source and destination are the same file, so the source must be read completely before
        // it is overwritten. Without a format the result is binary.
        ExpectSilentSuccess("kelvort " + kind + " file file");
        EXPECT_EQ(Read("file"), Sample("bin/" + name));
        ExpectSilentSuccess("kelvort " + kind + " file file txt");
        EXPECT_EQ(Read("file"), Sample("txt/" + name));

        // A file converted to itself stays as it is, however often.
        ExpectSilentSuccess("kelvort " + kind + " file file txt && kelvort " + kind + " file file txt");
        EXPECT_EQ(Read("file"), Sample("txt/" + name));
        // The file is text at this point: the first run makes it binary, and the second converts
        // binary to binary.
        ExpectSilentSuccess("kelvort " + kind + " file file && kelvort " + kind + " file file");
        EXPECT_EQ(Read("file"), Sample("bin/" + name));
    }
    // After all five samples one file is left, so neither a temporary file nor anything in the
    // home folder has stayed behind.
    EXPECT_THAT(ListFolder(), ElementsAre(Key("file")));
}

// These files are compared with no stored binary twin. Instead the binary form is read and written
// once more, and then turned back into the text it came from.
TEST_F(Converter, BringsBackEveryKindOfEmitterAffectorAndBrush)
{
    for (const std::string name : {"EveryKind.particle", "EveryKind.brushes"})
    {
        const std::string kind = name.substr(name.find('.') + 1);
        const std::string text = ReadWholeFile(GetSourcePath("tests/data/convert/" + name));
        Write("file", text);

        // The second run reads the binary file that the first one wrote. If reading dropped or
        // changed a field, the copy would differ from the file.
        ExpectSilentSuccess("kelvort " + kind + " file file && kelvort " + kind + " file copy");
        EXPECT_EQ(Read("copy"), Read("file")) << name;
        EXPECT_THAT(Read("file"), StartsWith("BIN\n")) << name;
        // Two equal binary files could still both lack something from the text, which this way
        // back would show.
        ExpectSilentSuccess("kelvort " + kind + " file file txt");
        EXPECT_EQ(Read("file"), text) << name;
    }
}

TEST_F(Converter, ConvertsEveryExampleAndSampleInSilence)
{
    for (const char* place : {"examples", "tests/data/samples/txt", "tests/data/samples/bin"})
    {
        // A file added to one of these folders is tested without a change here, but its extension
        // must be its kind. Without an extension, substr(1) would throw.
        for (const auto& entry : std::filesystem::directory_iterator(GetSourcePath(place)))
        {
            const std::string kind = entry.path().extension().string().substr(1);
            // The quotes keep a path with spaces in one piece. Each run replaces the result of the
            // one before.
            ExpectSilentSuccess("kelvort " + kind + " '" + entry.path().string() + "' out");
        }
    }
}

TEST_F(Converter, WritesTextOnlyForExactlyTxt)
{
    Write("in", Sample("txt/mesh.mesh"));
    // The shell splits the last one into two arguments, so the format is "bin" and the additional
    // "txt" changes nothing.
    for (const std::string format : {"TXT", "text", "bin txt"})
    {
        ExpectSilentSuccess("kelvort mesh in out " + format);
        EXPECT_THAT(Read("out"), StartsWith("BIN\n")) << format;
    }
}

TEST_F(Converter, TakesPathsExactlyAsGiven)
{
    // The two folder names alone take 400 characters. The file name adds a space, letters outside
    // ASCII and a "%s" that would not survive use as a format string.
    const std::string longPath = std::string(200, 'a') + "/" + std::string(200, 'b') + "/Корабль 船 100%s.mesh";
    // The byte E9 starts a sequence of three in UTF-8, but a backslash follows, so the name is not
    // valid UTF-8. The backslash is part of the name and separates no folders.
    const std::string notUtf8 = "caf\xE9\\.mesh";
    Write(longPath, Sample("txt/mesh.mesh"));
    // This name differs from the destination below only in case, so the test needs a file system
    // that tells the two apart.
    Write("ship.mesh", "precious");
    // A lookup that ignored case or tried a folder named after the kind would find this file, and
    // the two failures expected below would not occur.
    Write("Mesh/Other.mesh", Sample("txt/mesh.mesh"));

    // The odd name serves first as a destination and then as a source, so both ways of opening a
    // file are covered.
    ExpectSilentSuccess("kelvort mesh '" + longPath + "' '" + notUtf8 + "' && kelvort mesh '" + notUtf8 +
                        "' SHIP.mesh");
    EXPECT_EQ(Read("SHIP.mesh"), Sample("bin/mesh.mesh"));
    EXPECT_EQ(Read("ship.mesh"), "precious");

    ExpectFailure("kelvort mesh Other.mesh out", "cannot read 'Other.mesh'", "No such file");
    ExpectFailure("kelvort mesh mesh/other.mesh out", "cannot read 'mesh/other.mesh'", "No such file");
    // The line break in the name is shown as a question mark, which keeps the message on one line.
    ExpectFailure("kelvort mesh 'two\nlines' out", "cannot read 'two?lines'", "No such file");
}

// A pipe has no size to ask for and cannot be rewound, so neither reading nor writing may depend
// on that. The first cat makes the input a pipe, the last one the output.
TEST_F(Converter, ReadsAndWritesPipes)
{
    Write("in", Sample("txt/mesh.mesh"));
    EXPECT_EQ(Run("cat in | kelvort mesh /dev/stdin /dev/stdout | cat").output, Sample("bin/mesh.mesh"));
}

TEST_F(Converter, FailsOnWhatIsNoArchiveOfItsKind)
{
    // This also creates the folder that is then given as a source.
    Write("folder/file", "");
    Write("empty", "");
    Write("prose", "Dear modder,\n");
    // The header alone is enough to be taken for a text archive, so this one fails later than the
    // others, for lack of an object.
    Write("header", "TXT\n\n");
    // ExpectFailure compares contents, so this shows that a source that cannot be read leaves an
    // existing destination as it was.
    Write("out", "precious");

    for (const std::string kind : {"mesh", "particle", "brushes", "entity"})
    {
        const std::string command = "kelvort " + kind;
        ExpectFailure(command + " missing out", "cannot read 'missing'", "No such file");
        ExpectFailure(command + " folder out", "cannot read 'folder'", "directory");
        // Here the destination does not exist, and the failure must not create it.
        ExpectFailure(command + " empty new", "cannot read 'empty'", "neither a text nor a binary archive");
        ExpectFailure(command + " prose prose", "cannot read 'prose'", "neither a text nor a binary archive");
        ExpectFailure(command + " header out", "cannot read 'header'", "yields no object");
    }
}

// In contrast to the values that are merely reported in later tests, this damage leaves no object
// to write, so the run fails whatever the destination is.
TEST_F(Converter, FailsOnADamagedSource)
{
    const std::string mesh = Example("SolarSail.mesh");
    const std::string entity = Example("PlasmaFocusing.entity");
    const std::string binaryParticle = Sample("bin/particle.particle");
    // The bare binary case is 4 bytes of header, 1 for a flag and 4 for the count, FF FF FF 7F,
    // which is 2147483647 with the low byte first. Its length of 9 is given because the string
    // contains a null. Such counts must be refused by comparing them with what the file can hold.
    // With "NumVertices 2" the reader stops after two vertices and meets the third "Vertex" where
    // it expects another label.
    const struct
    {
        std::string kind;
        std::string source;
        std::string reason;
    } cases[] = {
        {"entity", "TXT\nentityType \"Dragon\"\n", "yields no object"},
        {"entity", "TXT\nentityType \"PlanetModuleUserAbilityModule\"\n", "yields no object"},
        {"particle", Replace(Example("Sparks.particle"), "\"Jitter\"", "\"Gravity\""), "kind"},
        {"particle", binaryParticle.substr(0, binaryParticle.size() - 1), "ends early"},
        {"brushes", std::string("BIN\n\0\xFF\xFF\xFF\x7F", 9), "'brushCount' is 2147483647, more items than"},
        {"mesh", Replace(mesh, "NumVertices 3", "NumVertices 3000000"), "'NumVertices' is 3000000, more items than"},
        {"mesh", CutBefore(mesh, "\t\tiVertex1"), "ends inside the list"},
        {"mesh", Replace(mesh, "NumVertices 3", "NumVertices 2"), "stalled on line 46: Vertex"},
        {"entity", Replace(entity, "Tier 1", "Teir 1"), "stalled on line 28: Teir 1"},
        {"brushes", mesh, "stalled on line 2: MeshData"},
    };

    // Each source is converted onto itself and to a new file: the first must stay as it is, the
    // second must not appear.
    for (const auto& [kind, source, reason] : cases)
    {
        Write("file", source);
        ExpectFailure("kelvort " + kind + " file file", "cannot read 'file'", reason);
        ExpectFailure("kelvort " + kind + " file new txt", "cannot read 'file'", reason);
    }
}

// Text puts a string between quotes on one line, so a quote or a line break within it could not be
// read back. The binary form stores the length and can hold both.
TEST_F(Converter, FailsOnAStringThatTextCannotHold)
{
    for (const char character : {'"', '\n'})
    {
        // This is "3g3" with two bytes for each character. Exchanging the g for one other
        // character keeps the number of bytes, so the stored length still fits.
        const std::string name = {'3', 0, 'g', 0, '3', 0};
        Write("file", Replace(Sample("bin/brushes.brushes"), name, Replace(name, "g", {&character, 1})));

        // The source is also the destination, so the failure has to come before the file is
        // touched.
        ExpectFailure("kelvort brushes file file txt", "cannot write 'file'", "name");
        ExpectSilentSuccess("kelvort brushes file file bin");
    }
}

TEST_F(Converter, FailsOnADestinationThatCannotBeWrittenWhole)
{
    Write("in", Sample("bin/particle.particle"));
    Write("folder/file", "");
    Write("locked", "precious");
    // Reading stays allowed, because ListFolder has to read the file for its comparison. The
    // expected refusal needs a user without root's rights, to whom permissions do not apply.
    std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_read);

    ExpectFailure("kelvort particle in nowhere/out", "cannot write 'nowhere/out'", "No such file");
    ExpectFailure("kelvort particle in folder", "cannot write 'folder'", "directory");
    ExpectFailure("kelvort particle in locked", "cannot write 'locked'", "Permission denied");
    // This device can be opened, but writing to it fails for lack of space, so the error comes
    // after a successful open.
    ExpectFailure("kelvort particle in /dev/full", "cannot write '/dev/full'", "No space left");
    // The limit stops the write part way, and the source, which is also the destination, must
    // still be whole afterwards. By default the system ends a process that exceeds this limit with
    // a signal, so the message and the status also show that the program survives it.
    ExpectFailure("ulimit -f 2; kelvort particle in in txt", "cannot write 'in'", "File too large");
}

// These sources can be read in spite of a problem: the run succeeds and writes a file, and the
// problem is reported on the error stream.
TEST_F(Converter, ReportsWhatItGetsPastAndGoesOn)
{
    const std::string entity = Example("PlasmaFocusing.entity");
    // The count is raised from 2 to 3 and a third name is added, so that the count matches the
    // list but exceeds what the reader takes. The name "Surplus" must then be missing from the
    // result.
    const std::string threeTextures = Replace(Replace(Example("Sparks.particle"), "numTextures 2", "numTextures 3"),
                                              "textureName \"\"", "textureName \"\"\ntextureName \"Surplus\"");
    const struct
    {
        std::string kind;
        std::string source;
        std::string report;
        std::string written;
    } cases[] = {
        {"entity", Replace(entity, "Tier 1\n", ""), "Label: Tier", "MaxNumResearchLevels 2"},
        {"entity", Replace(entity, "\"PLASMA\"", "\"Plasma\""), "convert 'Plasma'", "linkedWeaponClass \"Invalid\""},
        {"particle", threeTextures, "numTextures exceeds the maximum", "AngleVariance 0.8"},
    };

    for (const auto& [kind, source, report, written] : cases)
    {
        Write("file", source);
        const Outcome outcome = Run("kelvort " + kind + " file copy txt");

        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.output, "");
        EXPECT_THAT(outcome.errors, HasSubstr(report));
        EXPECT_THAT(Read("copy"), AllOf(HasSubstr(written), Not(HasSubstr("Surplus"))));
    }

    // Only a missing label loses nothing: the field is written with its default.
    Write("file", cases[0].source);
    // Converting in place is allowed here, since a label that is absent has no value in the source
    // that could be lost.
    EXPECT_EQ(Run("kelvort entity file file txt").status, 0);
    EXPECT_THAT(Read("file"), HasSubstr(cases[0].written));
    // The two other cases would lose something: "Plasma" would be replaced by "Invalid", and the
    // third texture name would be gone. They may be written to another file but not over their
    // source.
    for (const auto& [kind, source, report, written] : std::span(cases).subspan(1))
    {
        Write("file", source);
        ExpectFailure("kelvort " + kind + " file file txt", "cannot replace 'file'", "they would be lost");
    }
}

TEST_F(Converter, NeverDropsTheRestOfTheOnlyCopy)
{
    const std::string countTooLow = Replace(Example("Buttons.brushes"), "brushCount 3", "brushCount 2");
    Write("particle", Replace(Example("Sparks.particle"), "TotalLifeTime 2", "TotalLifeTime 0"));
    // The link is made before its target, which the loop writes. A failure here ends the test,
    // since both the second case and the link depend on it.
    ASSERT_EQ(Run("kelvort particle particle particle && ln -s file link").status, 0);

    // As a brush set, this binary particle file seems to be empty.
    const struct
    {
        std::string source;
        std::string rest;
    } cases[] = {{countTooLow, "line 24: brush"}, {Read("particle"), "byte 9"}};
    // "Byte 9" is where an empty brush set ends: 4 bytes of header, 1 for the flag and 4 for a
    // count of 0.
    for (const auto& [source, rest] : cases)
    {
        Write("file", source);
        const std::string reason = "goes on after its last field, from " + rest + ", and the rest would be lost";
        ExpectFailure("kelvort brushes file file", "cannot replace 'file'", reason);
        // The destination has another name but is the same file through the link, so comparing the
        // two paths as text would not notice that the source is being replaced.
        ExpectFailure("kelvort brushes file ./link", "cannot replace 'file'", reason);

        // With another destination the source keeps the rest, so the same finding is a mere report
        // and the run succeeds.
        const Outcome copy = Run("kelvort brushes file copy");
        EXPECT_EQ(copy.status, 0);
        EXPECT_EQ(copy.errors, "'file' goes on after its last field, from " + rest + ". The rest is left out.\n");
    }
}

TEST_F(Converter, NamesAValueThatIsNotReadAsItWasWrittenAndNeverReplacesItsSource)
{
    const std::string mesh = Example("SolarSail.mesh");
    // The bad text has to be the whole line apart from its indentation, because the expected
    // message ends with it. The numbers include some just out of range: 1e39 is above the largest
    // float, -1e-46 is so small that it would become zero, and -2147483649 is one below the
    // smallest 32-bit integer.
    const struct
    {
        std::string good;
        std::string bad;
        int line;
    } cases[] = {
        {"hasValidTangents TRUE", "hasValidTangents true", 3},
        {"hasValidTangents TRUE", "hasValidTangents TRUEly", 3},
        {"BoundingRadius 50", "BoundingRadius fifty", 4},
        {"BoundingRadius 50", "BoundingRadius 12abc", 4},
        {"BoundingRadius 50", "BoundingRadius 1e39", 4},
        {"BoundingRadius 50", "BoundingRadius -1e-46", 4},
        {"MaxBoundingExtents [ 30 0 50 ]", "MaxBoundingExtents [ 30, 0, 50 ]", 5},
        {"MaxBoundingExtents [ 30 0 50 ]", "MaxBoundingExtents [ 30 0 50", 5},
        {"Ambient ff404040", "Ambient ff4o4040", 15},
        {"Ambient ff404040", "Ambient ff404040 \"grey", 15},
        {"DataString \"Exhaust\"", "DataString \"Exhaust", 21},
        {"DataString \"Exhaust\"", "DataString Exhaust", 21},
        {"DataString \"Exhaust\"", "DataString \"Exhaust\",5", 21},
        {"DataString \"Exhaust\"", "DataString \"The \"big\" one\"", 21},
        {"DataString \"Exhaust\"", "DataString \"" + std::string(256, 'x') + "\"", 21},
        {"[ 1 0 0 ]", "1 0 0", 24},
        {"U0 0.5", "U0 0,5", 33},
        {"U0 0.5", "U0 0.5f", 33},
        {"iVertex2 2", "iVertex2 2.5", 59},
        {"iVertex2 2", "iVertex2 99999999999999999999", 59},
        {"iVertex2 2", "iVertex2 -2147483649", 59},
    };

    for (const auto& [good, bad, line] : cases)
    {
        Write("file", Replace(mesh, good, bad));
        const Outcome outcome = Run("kelvort mesh file out");

        // The count must be 1, so one bad value may not make the values after it count as bad too.
        const std::string first = "1 in all. The first is line " + std::to_string(line) + ": " + bad;
        EXPECT_EQ(outcome.status, 0) << bad;
        EXPECT_THAT(outcome.errors, EndsWith(first + "\n"));
        // Written to another file this is a report, but over the source it is a failure, since the
        // text that was not understood exists nowhere else.
        ExpectFailure("kelvort mesh file file", "cannot replace 'file'", "they would be lost. The first is line");
    }

    // The counterpart to the cases: a whole number written with zero decimals keeps its value, and
    // blanks at the end of a line carry none, so neither is reported, even when the source is
    // replaced.
    Write("file", Replace(Replace(mesh, "iVertex2 2", "iVertex2 2.000000"), "U0 0.5", "U0 0.5 \t"));
    ExpectSilentSuccess("kelvort mesh file file");
}

// Here the complete error text is compared, so the order of the reports, their grouping and the
// line numbers all count. A change to any message has to be made here too.
TEST_F(Converter, SaysWhereEachReportWasMadeAndWhatMostLikelyStalledTheReading)
{
    const std::string research = Example("PlasmaFocusing.entity");
    const std::string fleet = "TXT\nentityType \"Fleet\"\ndefaultCohesionRange \"far\"\n";
    const std::string surplus = Replace(fleet, "\"far\"", "\"Far\"") + "\n\t\nextra 1\n";
    const std::string farReport = "In 'file', at line 3 (2 below the header), label 'defaultCohesionRange':\n"
                                  "Failed to convert 'far' to an enum value.\n"
                                  "'defaultCohesionRange' takes one of: None, Near, Far.\n";
    const std::string binaryParticle = Sample("bin/particle.particle");
    // When the reading stalls, the message names an earlier cause if there is one: the first
    // report, as for "PlanetIsColonisable", or a value that was not understood, as for "one". For
    // "Teir 1" nothing came before, so no cause is named. The same missing label reported for
    // several fields at one line is gathered into "Reported again". In the last case 3 of the
    // final 4 bytes are left, so the failed read starts at the full size minus 4.
    const struct
    {
        std::string source;
        std::string command;
        std::string errors;
    } cases[] = {
        {fleet, "kelvort entity file out",
         farReport + "'file' has values that cannot be kept as they are written, 1 in all. The first is line 3: "
                     "defaultCohesionRange \"far\"\n"},
        {fleet, "kelvort entity file file",
         farReport + "kelvort: cannot replace 'file': it has values that cannot be kept as they are written, 1 in all, "
                     "and they would be lost. The first is line 3: defaultCohesionRange \"far\"\n"},
        {surplus, "kelvort entity file out",
         "'file' goes on after its last field, from line 6: extra 1. The rest is left out.\n"},
        {surplus, "kelvort entity file file",
         "kelvort: cannot replace 'file': it goes on after its last field, from line 6: extra 1, and the rest would be "
         "lost\n"},
        {Replace(research, "researchBoolModifiers 0\n",
                 "researchBoolModifiers 1\nresearchModifier\n\tmodifierType \"PlanetIsColonisable\"\n"
                 "\tlinkedPlanetType \"Ice\"\n"),
         "kelvort entity file out",
         "In 'file', at line 34 (33 below the header), label 'modifierType':\n"
         "Failed to convert 'PlanetIsColonisable' to an enum value.\n"
         "'modifierType' takes one of: AllowGalaxyTravel, AllowWormHoleTravel, CultureSpreadIsAlwaysVisible, "
         "HyperspaceDetectionOneJump, HyperspaceDetectionTwoJumps, HyperspaceDetectionAnyJumps, PlanetIsColonizable, "
         "PlanetsDetectedByCulture.\n"
         "In 'file', at line 35 (34 below the header), label 'researchFloatModifiers':\n"
         "Text FileArchive missing Label.\n\nFile: file\nLabel: researchFloatModifiers\nLine Number:34\n"
         "Line Contents:\tlinkedPlanetType \"Ice\"\n\n"
         "Reported again at line 35 for 1 more label: artifactPicture.\n"
         "kelvort: cannot read 'file': reading stalled on line 35: linkedPlanetType \"Ice\", most likely because of "
         "the first report, at line 34, label 'modifierType': Failed to convert 'PlanetIsColonisable' to an enum "
         "value.\n"},
        {Replace(research, "NumResearchPrerequisites 1", "NumResearchPrerequisites one"), "kelvort entity file out",
         "In 'file', at line 14 (13 below the header), label 'MinimumArtifactLevel':\n"
         "Text FileArchive missing Label.\n\nFile: file\nLabel: MinimumArtifactLevel\nLine Number:13\n"
         "Line Contents:\tResearchPrerequisite\n\n"
         "Reported again at line 14 for 1 more label: BaseUpgradeTime.\n"
         // The times that the file does not reach keep their defaults, which no level can be researched in.
         "In 'file', at line 14 (13 below the header), label 'BaseUpgradeTime':\n"
         "BaseUpgradeTime is -1, which the game cannot take; it must be above 0.\n"
         "In 'file', at line 14 (13 below the header), label 'PerLevelUpgradeTime':\n"
         "Text FileArchive missing Label.\n\nFile: file\nLabel: PerLevelUpgradeTime\nLine Number:13\n"
         "Line Contents:\tResearchPrerequisite\n\n"
         "In 'file', at line 14 (13 below the header), label 'PerLevelUpgradeTime':\n"
         "PerLevelUpgradeTime is -1, which the game cannot take; it must be 0 or more.\n"
         "In 'file', at line 14 (13 below the header), label 'BaseCost':\n"
         "Text FileArchive missing Label.\n\nFile: file\nLabel: BaseCost\nLine Number:13\n"
         "Line Contents:\tResearchPrerequisite\n\n"
         "Reported again at line 14 for 8 more labels: PerLevelCostIncrease, Tier, onlyWorksIfTierLabsExist, "
         "MaxNumResearchLevels, priority, researchBoolModifiers, researchFloatModifiers, artifactPicture.\n"
         "kelvort: cannot read 'file': reading stalled on line 14: ResearchPrerequisite, most likely because of a "
         "value "
         "that cannot be kept as it is written, at line 13: NumResearchPrerequisites one\n"},
        {Replace(research, "Tier 1", "Teir 1"), "kelvort entity file out",
         "In 'file', at line 28 (27 below the header), label 'Tier':\n"
         "Text FileArchive missing Label.\n\nFile: file\nLabel: Tier\nLine Number:27\nLine Contents:Teir 1\n\n"
         "Reported again at line 28 for 6 more labels: onlyWorksIfTierLabsExist, MaxNumResearchLevels, priority, "
         "researchBoolModifiers, researchFloatModifiers, artifactPicture.\n"
         "kelvort: cannot read 'file': reading stalled on line 28: Teir 1\n"},
        {"TXT\nentityType \"Fleet\"\n", "kelvort entity file file",
         "In 'file', at line 3 (2 below the header), label 'defaultCohesionRange':\n"
         "Text FileArchive missing Label.\n\nFile: file\nLabel: defaultCohesionRange\nLine Number:2\n"
         "Line Contents:entityType \"Fleet\"\n\n"
         "In 'file', at line 3 (2 below the header), label 'defaultCohesionRange':\n"
         "Failed to convert '' to an enum value.\n"
         "'defaultCohesionRange' takes one of: None, Near, Far.\n"},
        {Replace(research, "Tier 1\n", ""), "kelvort entity file file",
         "In 'file', at line 28 (27 below the header), label 'Tier':\n"
         "Text FileArchive missing Label.\n\nFile: file\nLabel: Tier\nLine Number:27\n"
         "Line Contents:onlyWorksIfTierLabsExist FALSE\n\n"},
        {Replace(Example("SolarSail.mesh"), "\"Exhaust\"", "\"" + std::string(1100, 'x') + "\""),
         "kelvort mesh file out",
         "In 'file', at line 21 (20 below the header), label 'DataString':\n"
         "Text FileArchive line is too long: only its first 1023 characters are read.\n\nFile: file\n"
         "Line Number:20\n"
         "'file' has values that cannot be kept as they are written, 1 in all. The first is line 21, which is too "
         "long\n"},
        {Replace(Example("SolarSail.mesh"), "BoundingRadius 50", "BoundingRadius 12abc"), "kelvort mesh file file",
         "kelvort: cannot replace 'file': it has values that cannot be kept as they are written, 1 in all, and they "
         "would be lost. The first is line 4: BoundingRadius 12abc\n"},
        {binaryParticle.substr(0, binaryParticle.size() - 1), "kelvort particle file out",
         "In 'file', at byte " + std::to_string(binaryParticle.size() - 4) +
             ":\nFailed to Read File 'file'. desired read bytes = 4, actual read bytes = 3.\n"
             "kelvort: cannot read 'file': the file ends early\n"},
    };

    for (const auto& [source, command, errors] : cases)
    {
        Write("file", source);
        const Outcome outcome = Run(command);

        // The expected status follows from the expected text: a line from the program itself, with
        // its name in front, stands for a failure, and reports alone stand for success. A new case
        // needs no status of its own.
        EXPECT_EQ(outcome.status, errors.find("kelvort: ") == std::string::npos ? 0 : failureStatus) << errors;
        EXPECT_EQ(outcome.output, "");
        EXPECT_EQ(outcome.errors, errors);
    }
}

// The file is put together by hand, with a name too long to be kept whole. That is a report and
// not a failure, because the source is not replaced.
TEST_F(Converter, NamesABinaryStringThatIsCut)
{
    // The header takes 4 bytes, a flag 1 and the count of one brush 4, so the name starts at byte
    // 9, as the message says. The lengths are given explicitly because a literal would otherwise
    // end at its first null.
    const std::string start("BIN\n\0\1\0\0\0", 9);
    // The length 0x80 counts characters of two bytes each, so 128 of them need 256 bytes.
    const std::string name = std::string("\x80\0\0\0", 4) + std::string(2 * 0x80, 'x');
    // The length of 6 is followed by "Simple" at two bytes for each character, which makes 4 + 12
    // = 16 bytes.
    const std::string content("\6\0\0\0S\0i\0m\0p\0l\0e\0", 16);
    // The zeros complete the brush, so that the cut name is the only thing to report and the file
    // does not end early.
    const std::string emptyState(20, '\0');
    Write("file", start + name + content + emptyState);

    const Outcome outcome = Run("kelvort brushes file out");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, EndsWith("The first is the string of 'name', at byte 9\n"));
}

TEST_F(Converter, NoticesAStringThatEndsEarlyAtANull)
{
    const std::string binaryName = {'3', 0, 'g', 0, '3', 0};
    // Built from a count and a character, because a plain "\0" literal would give an empty string.
    const std::string null(1, '\0');
    // The same damage in both forms: the binary "3g3" has a null character in place of its g, and
    // the text has one within "Panel". What comes after the null would be dropped, so each must
    // count as one value that is not kept.
    for (const std::string& source :
         {Replace(Sample("bin/brushes.brushes"), binaryName, Replace(binaryName, "g", null)),
          Replace(Example("Buttons.brushes"), "Panel", "Pa" + null + "nel")})
    {
        Write("file", source);
        EXPECT_THAT(Run("kelvort brushes file out").errors, HasSubstr("as they are written, 1 in all"));
    }
}

// Each brush has a texture name of its own, from "Texture0" to "Texture1099", so a limit on the
// number of names or a mix-up among them would change the text.
TEST_F(Converter, KeepsEveryTextureNameOfAHugeBrushSet)
{
    constexpr int count = 1100;
    // The three bytes in front are the UTF-8 byte order mark. It must be accepted before the
    // header and come back in the result, as the whole file is compared.
    std::string brushes = "\xEF\xBB\xBFTXT\nonlyLoadOnDemand FALSE\nbrushCount " + std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i)
    {
        // The tabs and the blanks around the commas have to be exactly what the program writes, or
        // the comparison would fail although no value was lost.
        brushes += "brush\n\tname \"b\"\n\tcontent \"Simple\"\n\tfileName \"Texture" + std::to_string(i) +
                   "\"\n\tpixelBox [ 0 , 0 , 1 , 1 ]\n";
    }
    Write("file", brushes);

    ExpectSilentSuccess("kelvort brushes file file txt");
    EXPECT_EQ(Read("file"), brushes);
}

} // namespace
} // namespace Velk
