/*
 * Tests the profile file rules shared by ReadProfileString, ProfileDocument, ScanProfile,
 * WriteProfileString and ProfileStore. Every read case runs under CR LF, LF and CR line ends
 * against the store, the document and a one-key scan, and all three must agree. Every write case
 * runs once as separate WriteProfileString calls and once through a single ProfileStore committed
 * at the end, and both must give the same bytes. Further tests cover paths that cannot be read,
 * refused names and values, read-only files and other users, and unusual names that pass the
 * checks.
 */
#include "files/profile_file.h"
#include "files/profile_document.h"
#include "files/profile_scan.h"
#include "files/profile_store.h"
#include "tests/files/saving_user.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// '\n' in a case's text stands for the line end under test.
std::string WithLineEnds(const std::string& text, const std::string& end)
{
    std::string out;
    for (char ch : text)
        if (ch == '\n')
            out += end;
        else
            out += ch;
    return out;
}

// section and key are looked up in file; fallback is what a missing entry gives, and expected is
// the value after trimming, quote removal and the length cut.
struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string fallback;
    std::string expected;
};

// 100 'a's then 100 'b's, so the 127-character cut keeps the 100 'a's and 27 'b's, showing that
// the start is kept.
const std::string kLong200 = std::string(100, 'a') + std::string(100, 'b');
const std::string kFirst127 = kLong200.substr(0, 127);

// Names compare without regard to case; blanks around lines, names and values drop; one pair of
// matching quotes is removed; only ';' starts a comment; the first of two equal sections or keys
// wins; an empty value is not the fallback.
const std::vector<ReadCase> kReadCases = {
    {"plain key", "[A]\nK=v\n", "A", "K", "d", "v"},
    {"section name in other case", "[general]\nMODE=1\n", "GENERAL", "MODE", "d", "1"},
    {"key name in other case", "[GENERAL]\nmode=1\n", "general", "MODE", "d", "1"},
    {"blanks around line, names and value", " \t[ A ] \t\n\t K \t=\t v  w \t\n", "A", "K", "d", "v  w"},
    {"double quotes removed", "[A]\nK=\" v \"\n", "A", "K", "d", " v "},
    {"single quotes removed", "[A]\nK='v'\n", "A", "K", "d", "v"},
    {"quotes after blanks removed", "[A]\nK =  \"v\"  \n", "A", "K", "d", "v"},
    {"unmatched quotes kept", "[A]\nK=\"v'\n", "A", "K", "d", "\"v'"},
    {"only one pair removed", "[A]\nK=\"\"v\"\"\n", "A", "K", "d", "\"v\""},
    {"a lone quote kept", "[A]\nK=\"\n", "A", "K", "d", "\""},
    {"quote inside kept", "[A]\nK=a\"b\n", "A", "K", "d", "a\"b"},
    {"comment line skipped", "[A]\n;K=1\nK=2\n", "A", "K", "d", "2"},
    {"comment after blanks skipped", "[A]\n  ;K=1\n", "A", "K", "d", "d"},
    {"hash line is a key", "[A]\n#K=1\n", "A", "#K", "d", "1"},
    {"hash line is not a comment for K", "[A]\n#K=1\n", "A", "K", "d", "d"},
    {"line without equals is no key", "[A]\nK\n", "A", "K", "d", "d"},
    {"text after closing bracket ignored", "[A] junk\nK=1\n", "A", "K", "d", "1"},
    {"unclosed bracket is no header", "[A]\n[C\nK=1\n", "A", "K", "d", "1"},
    {"unclosed bracket names no section", "[A]\n[C\nK=1\n", "C", "K", "d", "d"},
    {"first of two sections wins", "[A]\nK=1\n[a]\nK=2\nJ=3\n", "A", "K", "d", "1"},
    {"second section's keys unseen", "[A]\nK=1\n[a]\nK=2\nJ=3\n", "A", "J", "d", "d"},
    {"first of two keys wins", "[A]\nK=1\nk=2\n", "A", "K", "d", "1"},
    {"empty value is not the fallback", "[A]\nK=\n", "A", "K", "d", ""},
    {"blank value is empty", "[A]\nK=  \t\n", "A", "K", "d", ""},
    {"equals sign inside value", "[A]\nK=a=b\n", "A", "K", "d", "a=b"},
    {"missing section", "[A]\nK=1\n", "B", "K", "d", "d"},
    {"missing key", "[A]\nK=1\n", "A", "J", "d", "d"},
    {"key of another section", "[A]\nK=1\n[B]\nJ=2\n", "A", "J", "d", "d"},
    {"keys before the first header belong to none", "K=1\n[A]\nJ=2\n", "A", "K", "d", "d"},
    {"no line end after the last line", "[A]\nK=v", "A", "K", "d", "v"},
    {"blank lines between", "\n\n[A]\n\nK=v\n\n", "A", "K", "d", "v"},
    {"long value cut to 127", "[A]\nK=" + kLong200 + "\n", "A", "K", "d", kFirst127},
    {"long fallback cut to 127", "[A]\n", "A", "K", kLong200, kFirst127},
    {"empty file", "", "A", "K", "d", "d"},
    {"byte order mark before the first header", "\xEF\xBB\xBF[A]\nK=v\n", "A", "K", "d", "v"},
};

class ProfileFileTest : public ::testing::Test {
protected:
    TempFolder folder;
};

// One key of one section, read the way a board is read: in one pass.
class OneKeyScan : public ProfileScan {
public:
    // section and key are copied, so the scan does not rely on the caller's views staying alive.
    OneKeyScan(std::string_view section, std::string_view key) : section_(section), key_(key) {}
    int SectionCount() const override { return 1; }
    // Only a section matching regardless of case gets index 0; kUnwanted makes the scan skip every
    // other section.
    int WhichSection(std::string_view name) const override { return SameName(name, section_) ? 0 : kUnwanted; }
    // With just one wanted section the section index is not needed.
    int WhichKey(int, std::string_view name) const override { return SameName(name, key_) ? 0 : kUnwanted; }
    void FoundSection(int, std::size_t) override {}
    // Each call overwrites found, so the "first of two" cases pass only if the scan reports the
    // first match alone.
    void FoundKey(int, int, std::string_view value) override { found = std::string(value); }

    // Empty when the key was never found, so value_or gives the fallback.
    std::optional<std::string> found;

private:
    static bool SameName(std::string_view a, std::string_view b)
    {
        // tolower gets each char cast to unsigned char, since a negative char is not a valid
        // argument.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
    std::string section_, key_;
};

// The rules hold alike for the three readers: the store reading one key
// (through its index of the file), the document an edit works on, and a
// scan of many keys in one pass.
TEST_F(ProfileFileTest, ReadingRulesHoldForEveryLineEnd)
{
    const std::string path = folder.Path("read.ini");
    for (const char* end : {"\r\n", "\n", "\r"}) {
        for (const ReadCase& c : kReadCases) {
            // The label comes from the end's characters: a leading '\n' is LF, a second character
            // is CR LF, and a lone '\r' is CR.
            SCOPED_TRACE(std::string(c.name) + (end[0] == '\n' ? " (LF)" : end[1] ? " (CR LF)" : " (CR)"));
            const std::string text = WithLineEnds(c.file, end);
            WriteBytes(path, text);
            EXPECT_EQ(ReadProfileString(path, c.section, c.key, c.fallback), c.expected);

            const ProfileDocument document(text);
            const std::optional<std::string_view> inDocument = document.Find(c.section, c.key);
            // The document returns the whole value, so the test cuts it, and the fallback, to
            // kMaxProfileValueLength to match the store's result.
            EXPECT_EQ(std::string(inDocument.value_or(c.fallback).substr(0, kMaxProfileValueLength)), c.expected)
                << "as the document reads it";
            OneKeyScan scan(c.section, c.key);
            ScanProfile(text, scan);
            // The scan too reports the whole value, so the same cut is applied.
            EXPECT_EQ(scan.found.value_or(c.fallback).substr(0, kMaxProfileValueLength), c.expected)
                << "as a scan reads it";
        }
    }
}

TEST_F(ProfileFileTest, ReadingWhatCannotBeReadGivesTheFallbackAndCreatesNothing)
{
    const std::string missing = folder.Path("missing.ini");
    // A missing file, a missing folder and a folder in place of a file all give the fallback.
    EXPECT_EQ(ReadProfileString(missing, "A", "K", "d"), "d");
    EXPECT_EQ(ReadProfileString(folder.Path("no/such/folder.ini"), "A", "K", "d"), "d");
    EXPECT_EQ(ReadProfileString(folder.Path(), "A", "K", "d"), "d");  // a folder
    // No read creates a file or folder.
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

// writes are applied in order; after is the whole expected file.
struct WriteCase {
    const char* name;
    const char* before;  // nullptr: no file yet
    std::vector<Write> writes;
    std::string after;
};

// A new file uses CR LF, otherwise the first line end decides; a replaced line becomes Key=value
// with the key's old spelling; new keys follow the section's last non-blank line; new sections are
// appended without a blank line; a byte order mark is kept; a refused value leaves the file as it
// was.
const std::vector<WriteCase> kWriteCases = {
    {"missing file is created", nullptr, {{"A", "K", "v"}}, "[A]\r\nK=v\r\n"},
    {"replaced in place with its first spelling", "[a]\r\n  Key = old \r\nX=1\r\n", {{"A", "KEY", "new"}},
     "[a]\r\nKey=new\r\nX=1\r\n"},
    {"writing twice leaves one line", nullptr, {{"A", "K", "1"}, {"A", "K", "2"}}, "[A]\r\nK=2\r\n"},
    {"new key at the end of its section", "[A]\r\nK=1\r\n[B]\r\nJ=2\r\n", {{"A", "L", "3"}},
     "[A]\r\nK=1\r\nL=3\r\n[B]\r\nJ=2\r\n"},
    {"new key before the blank lines after its section", "[A]\r\nK=1\r\n\r\n[B]\r\n", {{"A", "L", "3"}},
     "[A]\r\nK=1\r\nL=3\r\n\r\n[B]\r\n"},
    {"new key after a header alone", "[A]\r\n", {{"A", "K", "v"}}, "[A]\r\nK=v\r\n"},
    {"new key after a header without line end", "[A]", {{"A", "K", "v"}}, "[A]\r\nK=v\r\n"},
    {"new section at the end without a blank line", "[A]\r\nK=1\r\n", {{"B", "J", "2"}},
     "[A]\r\nK=1\r\n[B]\r\nJ=2\r\n"},
    {"new section after a last line without line end", "[A]\r\nK=1", {{"B", "J", "2"}},
     "[A]\r\nK=1\r\n[B]\r\nJ=2\r\n"},
    {"other lines kept as they were", "; note\n[A]\n# x\nK = 1\n", {{"A", "K", "2"}},
     "; note\n[A]\n# x\nK=2\n"},
    {"new key after comments of its section", "[A]\r\n; c\r\n", {{"A", "K", "v"}}, "[A]\r\n; c\r\nK=v\r\n"},
    {"first of two sections takes the key", "[A]\r\nK=1\r\n[a]\r\nJ=2\r\n", {{"A", "J", "3"}},
     "[A]\r\nK=1\r\nJ=3\r\n[a]\r\nJ=2\r\n"},
    {"first of two keys is replaced", "[A]\r\nK=1\r\nk=2\r\n", {{"A", "K", "3"}}, "[A]\r\nK=3\r\nk=2\r\n"},
    {"keys before the first header kept", "X=1\r\n", {{"A", "K", "v"}}, "X=1\r\n[A]\r\nK=v\r\n"},
    {"value written as given", nullptr, {{"A", "K", " two  words "}}, "[A]\r\nK= two  words \r\n"},
    {"LF file: value replaced", "[A]\nK=1\nJ=2\n", {{"A", "K", "3"}}, "[A]\nK=3\nJ=2\n"},
    {"LF file: new key and new section", "[A]\nK=1\n", {{"A", "L", "2"}, {"B", "J", "3"}},
     "[A]\nK=1\nL=2\n[B]\nJ=3\n"},
    {"LF file without a last line end", "[A]\nK=1", {{"A", "L", "2"}}, "[A]\nK=1\nL=2\n"},
    {"a last line without end stays so", "[A]\nK=1", {{"A", "K", "2"}}, "[A]\nK=2"},
    {"CR file: value replaced", "[A]\rK=1\rJ=2\r", {{"A", "K", "3"}}, "[A]\rK=3\rJ=2\r"},
    {"CR file: new key and new section", "[A]\rK=1\r", {{"A", "L", "2"}, {"B", "J", "3"}},
     "[A]\rK=1\rL=2\r[B]\rJ=3\r"},
    {"the first line end decides", "[A]\nK=1\r\n", {{"A", "K", "2"}, {"A", "L", "3"}},
     "[A]\nK=2\nL=3\n"},
    {"byte order mark kept", "\xEF\xBB\xBF[A]\r\nK=1\r\n", {{"A", "K", "2"}, {"B", "J", "3"}},
     "\xEF\xBB\xBF[A]\r\nK=2\r\n[B]\r\nJ=3\r\n"},
    {"byte order mark alone", "\xEF\xBB\xBF", {{"A", "K", "v"}}, "\xEF\xBB\xBF[A]\r\nK=v\r\n"},
    {"line break in a value refused", "[A]\r\n", {{"A", "K", "1\r\n[B]"}}, "[A]\r\n"},
};

// Each case runs once with a write per call and once through one store, to
// show that a store that writes once gives the same file.
TEST_F(ProfileFileTest, WritingRules)
{
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        const std::string perCall = folder.Path("per_call.ini");
        const std::string batched = folder.Path("batched.ini");
        // Both files are removed so each case starts from its before text or from no file.
        std::remove(perCall.c_str());
        std::remove(batched.c_str());
        if (c.before) {
            WriteBytes(perCall, c.before);
            WriteBytes(batched, c.before);
        }
        // The store writes nothing until Commit, so its file gets all the writes at once.
        ProfileStore store(batched);
        for (const Write& w : c.writes) {
            // Results are not checked here; for the refused value both files must simply equal
            // after.
            WriteProfileString(perCall, w.section, w.key, w.value);
            store.WriteString(w.section, w.key, w.value);
        }
        store.Commit();
        EXPECT_EQ(ReadBytes(perCall), c.after);
        EXPECT_EQ(ReadBytes(batched), c.after);
    }
}

TEST_F(ProfileFileTest, WrittenValuesReadBack)
{
    const std::string path = folder.Path("back.ini");
    ASSERT_TRUE(WriteProfileString(path, "Section", "Key", "value").ok);
    // "SECTION" matches the section written as "Section", so the key joins it under the first
    // spelling.
    ASSERT_TRUE(WriteProfileString(path, "SECTION", "other", "'quoted'").ok);
    EXPECT_EQ(ReadProfileString(path, "section", "KEY", "d"), "value");
    // The quotes stay in the file but reading removes them.
    EXPECT_EQ(ReadProfileString(path, "section", "OTHER", "d"), "quoted");
    EXPECT_EQ(ReadBytes(path), "[Section]\r\nKey=value\r\nother='quoted'\r\n");
}

TEST_F(ProfileFileTest, WritingIntoAMissingFolderFailsAndCreatesNothing)
{
    const std::string path = folder.Path("missing/x.ini");
    const FileResult result = WriteProfileString(path, "A", "K", "v");
    EXPECT_FALSE(result.ok);
    // The message quotes the full path and gives the reason.
    EXPECT_EQ(result.message, "Cannot save \"" + path + "\": the folder does not exist.");
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

// Entries that would read back as another entry, or as a comment or a
// header, and files that are read-only: refused, and the file is kept.
TEST_F(ProfileFileTest, RefusedWritesAreReportedAndChangeNothing)
{
    struct Case {
        const char* name;
        // Only the line-break case starts without a file, since it checks that no file is created.
        unsigned mode;  // of the file before; 0: no file yet
        SavingUser user;
        const char* section;
        const char* key;
        const char* value;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"value with a line break", 0, SavingUser::Self, "A", "K", "two\nlines",
         "the value of the key \"K\" holds a line break"},
        {"key starting with ';'", 0644, SavingUser::Self, "A", ";K", "v",
         "the key \";K\" begins with ';', which would make its line a comment"},
        {"key starting with '['", 0644, SavingUser::Self, "A", "[K]", "v",
         "the key \"[K]\" begins with '[', which could make its line a section header"},
        {"key holding '='", 0644, SavingUser::Self, "A", "a=b", "v", "the key \"a=b\" holds '=', which would end it early"},
        {"key with a blank before", 0644, SavingUser::Self, "A", " K", "v",
         "the key \" K\" begins or ends with a blank, which reading drops"},
        {"key with a tab after", 0644, SavingUser::Self, "A", "K\t", "v",
         "the key \"K\t\" begins or ends with a blank, which reading drops"},
        {"key with a line break", 0644, SavingUser::Self, "A", "K\r\nJ", "v", "the key holds a line break"},
        {"empty key", 0644, SavingUser::Self, "A", "", "v", "the key is empty"},
        {"section holding ']'", 0644, SavingUser::Self, "A]B", "K", "v",
         "the section name \"A]B\" holds ']', which would end it early"},
        {"section with a blank before", 0644, SavingUser::Self, " A", "K", "v",
         "the section name \" A\" begins or ends with a blank, which reading drops"},
        {"section with a blank after", 0644, SavingUser::Self, "A ", "K", "v",
         "the section name \"A \" begins or ends with a blank, which reading drops"},
        {"section with a line break", 0644, SavingUser::Self, "A\nB", "K", "v", "the section name holds a line break"},
        {"empty section", 0644, SavingUser::Self, "", "K", "v", "the section name is empty"},
        {"no write bit for anyone", 0444, SavingUser::Self, "A", "K", "v", "the file is read-only"},
        {"owner may only read", 0400, SavingUser::Owner, "A", "K", "v", "the file is read-only"},
        {"another user's file", 0644, SavingUser::NotOwner, "A", "K", "v", "the file is read-only"},
    };
    const std::string before = "[A]\r\nK=1\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", written by " + SavingUserName(c.user));
        const std::string path = folder.Path("x.ini");
        // The case before may have left x.SUD read-only; the mode is set only after the old text
        // is written.
        std::remove(path.c_str());
        if (c.mode != 0) {
            WriteBytes(path, before);
            ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        }
        // The write runs as the chosen user and its message is compared in English.
        const SavingRun run = RunAsSavingUser(c.user, folder.Path(), path, [&] {
            return EnglishText(WriteProfileString(path, c.section, c.key, c.value).message);
        });
        // A case this environment cannot run is passed over.
        if (NotRunHere(run, c.name))
            continue;
        EXPECT_EQ(run.output, "Cannot save \"" + path + "\": " + c.reason + ".");
        if (c.mode != 0) {
            EXPECT_EQ(ReadBytes(path), before);
            // The old file keeps its text and no other entry appears beside it.
            EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"x.ini"});
        } else {
            EXPECT_TRUE(FolderEntries(folder.Path()).empty());
        }
    }
}

// What the checks let through still reads back as written.
TEST_F(ProfileFileTest, OddButSafeNamesReadBack)
{
    struct Case {
        const char* section;
        const char* key;
    };
    // Brackets, ';', '#' and '=' appear only where reading does not treat them specially, such as
    // ';' inside a header or '#' at the start of a key.
    const Case cases[] = {
        {"[A", "K]"}, {"A [B C", "#K"}, {";A", "K;"}, {"A=B", "a b"}, {"DIGIT(0,0)", "K[1]"},
    };
    const std::string path = folder.Path("odd.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        std::remove(path.c_str());
        ASSERT_TRUE(WriteProfileString(path, c.section, c.key, "1").ok);
        // The second write has to find the line of the first and replace it, not add another.
        ASSERT_TRUE(WriteProfileString(path, c.section, c.key, "2").ok);
        EXPECT_EQ(ReadProfileString(path, c.section, c.key, "d"), "2");
        // The file holds one header and one key line, written exactly as given.
        EXPECT_EQ(ReadBytes(path), "[" + std::string(c.section) + "]\r\n" + c.key + "=2\r\n");
    }
}

}  // namespace
