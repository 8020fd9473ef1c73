/*
 * Tests ProfileStore, a store of sections and keys backed by one file. Reads fall back to the
 * caller's default, and writes stay in the store until Commit puts them on disk. Clear makes
 * Commit replace the file whole. Each test writes CRLF-ended sections into a TempFolder, builds a
 * store on that path, and checks both the values read back and the exact bytes left on disk. The
 * integer cases hold ReadInt to leading-number rules, including wrap-around past 32 bits. The last
 * test checks that a file too large to read whole is left as it was.
 */
#include "files/profile_store.h"

#include "files/bounded_file_reader.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class ProfileStoreTest : public ::testing::Test {
protected:
    // Gives each test its own temporary folder, so the fixed file names used below never meet
    // across tests.
    TempFolder folder;
};

TEST_F(ProfileStoreTest, ReadIntParsesAsPercentD)
{
    struct Case {
        const char* name;
        const char* line;  // nullptr: the key is missing
        int32_t expected;
    };
    // Each case rewrites the file as section S with at most one line, so the default 42 shows
    // whenever no number is read. For example, "K=12abc" stops at the first letter and gives 12,
    // and "K=0x10" stops at the x after the 0 and gives 0.
    const Case cases[] = {
        {"missing key", nullptr, 42},
        {"negative", "K=-3", -3},
        {"digits then letters", "K=12abc", 12},
        {"letters only", "K=abc", 42},
        {"empty value", "K=", 42},
        {"blank then sign", "K= -7", -7},
        {"plus sign", "K=+5", 5},
        {"sign without digits", "K=-", 42},
        {"blank between sign and digits", "K=- 7", 42},
        {"hexadecimal stops at x", "K=0x10", 0},
        {"quoted number", "K=\"9\"", 9},
        {"largest", "K=2147483647", 2147483647},
        {"smallest", "K=-2147483648", INT32_MIN},
        {"beyond 32 bits wraps", "K=4294967297", 1},
    };
    const std::string path = folder.Path("int.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The section header is written even when the key is missing, so the missing-key case
        // tests a missing key and not a missing section.
        WriteBytes(path, std::string("[S]\r\n") + (c.line ? c.line : "") + "\r\n");
        // A new store for each case, so no value held from the previous case can reach this read.
        ProfileStore store(path);
        EXPECT_EQ(store.ReadInt("S", "K", 42), c.expected);
    }
}

// Board files hold mostly one-character values, which are read on a path
// of their own.
TEST_F(ProfileStoreTest, AValueOfOneCharacterIsADigitOrNoNumber)
{
    struct Case {
        const char* text;
        bool number;
        int32_t value;
    };
    // Only '0' to '9' count; '/' and ':' are the characters just below and just above the digits,
    // and a sign or a blank alone is no number.
    const Case cases[] = {
        {"0", true, 0}, {"9", true, 9},   {"/", false, 0}, {":", false, 0},
        {"-", false, 0}, {"+", false, 0}, {" ", false, 0}, {"\xB9", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // -7 marks "untouched": when ParseLeadingInt reports no number it must leave value alone,
        // which the second check verifies.
        int32_t value = -7;
        EXPECT_EQ(ParseLeadingInt(c.text, value), c.number);
        EXPECT_EQ(value, c.number ? c.value : -7);
    }
}

TEST_F(ProfileStoreTest, UnsignedValuesTravelAsTheSameBits)
{
    struct Case {
        uint32_t value;
        const char* text;
    };
    // Values from 2^31 up are stored as their signed 32-bit reading: 2147483648 is written as
    // -2147483648 and 4294967295 as -1, and ReadUInt turns them back into the same bits.
    const Case cases[] = {
        {0u, "0"},
        {2147483647u, "2147483647"},
        {2147483648u, "-2147483648"},
        {4294967295u, "-1"},
    };
    const std::string path = folder.Path("uint.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ProfileStore writer(path);
        // Clear drops whatever the previous case committed, so the file holds exactly one section
        // and one key to compare byte for byte.
        writer.Clear();
        writer.WriteUInt("S", "K", c.value);
        ASSERT_TRUE(writer.Commit().ok);
        EXPECT_EQ(ReadBytes(path), std::string("[S]\r\nK=") + c.text + "\r\n");
        ProfileStore reader(path);
        // The default 7 differs from every expected value, so a failed read cannot pass unnoticed.
        EXPECT_EQ(reader.ReadUInt("S", "K", 7), c.value);
    }
}

TEST_F(ProfileStoreTest, ReadsFromAMissingFileGiveDefaultsAndCreateNothing)
{
    ProfileStore store(folder.Path("missing.ini"));
    EXPECT_EQ(store.ReadString("S", "K", "d"), "d");
    EXPECT_EQ(store.ReadInt("S", "K", -5), -5);
    EXPECT_EQ(store.ReadUInt("S", "K", 4294967295u), 4294967295u);
    // Commit with nothing written still succeeds, and the empty folder shows it created no file.
    EXPECT_TRUE(store.Commit().ok);
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

TEST_F(ProfileStoreTest, ReadsSeeEarlierWritesBeforeCommit)
{
    const std::string path = folder.Path("x.ini");
    WriteBytes(path, "[S]\r\nK=1\r\n");
    ProfileStore store(path);
    // The lower-case names land on the existing S and K, as the committed bytes show, so names
    // match without regard to case and the file keeps its own spelling.
    store.WriteInt("s", "k", 2);
    store.WriteString("T", "V", "text");
    EXPECT_EQ(store.ReadInt("S", "K", 0), 2);
    EXPECT_EQ(store.ReadString("t", "v", ""), "text");
    EXPECT_EQ(ReadBytes(path), "[S]\r\nK=1\r\n");  // nothing written yet
    ASSERT_TRUE(store.Commit().ok);
    // The new section T is added after S, and S keeps its place with only its value changed.
    EXPECT_EQ(ReadBytes(path), "[S]\r\nK=2\r\n[T]\r\nV=text\r\n");
}

TEST_F(ProfileStoreTest, ClearReplacesTheFileWhole)
{
    const std::string path = folder.Path("x.ini");
    // The file starts with another section and an extra key J; after Clear none of them survives
    // Commit.
    WriteBytes(path, "[Other]\r\nX=1\r\n[S]\r\nK=1\r\nJ=2\r\n");
    ProfileStore store(path);
    store.Clear();
    store.WriteInt("S", "K", 3);
    ASSERT_TRUE(store.Commit().ok);
    EXPECT_EQ(ReadBytes(path), "[S]\r\nK=3\r\n");
}

// A file that is there but cannot be read whole must not be overwritten
// with only the keys this store wrote.
TEST_F(ProfileStoreTest, AFileTooLargeToReadIsNotOverwritten)
{
    const std::string path = folder.Path("big.ini");
    // The five-byte header plus kMaxProfileFileBytes bytes of filler puts the file five bytes over
    // the limit.
    const std::string big = "[S]\r\n" + std::string(kMaxProfileFileBytes, 'x');
    WriteBytes(path, big);
    ProfileStore store(path);
    store.WriteString("S", "K", "v");
    const FileResult result = store.Commit();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "\"" + path + "\" is not a board file: it is larger than 1 MiB.");
    // A rewritten file would hold only the short section with K=v, so an unchanged size shows
    // Commit left the file alone.
    EXPECT_EQ(ReadBytes(path).size(), big.size());
}

}  // namespace
