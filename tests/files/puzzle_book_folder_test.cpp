/*
 * Tests PuzzleBook. Find looks for a folder named puzzles beside the program, then under an
 * installed share folder, and never relative to the current folder. Files lists one level's puzzle
 * files in name order. Contains tells whether a path lies inside the book, following links and
 * resolving .. steps. Levels names the four levels. Each case builds its own tree under a
 * TempFolder root, so the search sees only what the case made. The last test compares the copy
 * placed in the build tree with the sources, puzzle by puzzle.
 */
#include "files/puzzle_book.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Finding the puzzle book from the program's own folder, listing and picking
// its puzzles, and telling whether a path lies in it.

namespace {

namespace fs = std::filesystem;

// Makes the folder and any missing parents, so cases can name nested paths such as
// book/expert/folder.sdk in one step.
void MakeFolder(const std::string& path)
{
    fs::create_directories(path);
}

// Restores the current folder when the test ends.
class CurrentFolder {
public:
    // Saves the current folder before changing it, and the destructor puts it back, so a failing
    // expectation cannot leave later tests running inside a deleted temporary root.
    explicit CurrentFolder(const std::string& path) : saved_(fs::current_path()) { fs::current_path(path); }
    ~CurrentFolder() { fs::current_path(saved_); }

private:
    fs::path saved_;
};

// One layout for Find: which folders and plain files exist under the root, where the program sits,
// and which book, if any, Find must report.
struct FindCase {
    const char* name;
    std::vector<const char*> folders;  // made under the temporary root
    std::vector<const char*> files;    // made there as plain files
    const char* programFolder;         // under the root
    const char* expected;              // the book under the root, or nullptr for none
};

TEST(PuzzleBookFind, LooksBesideTheProgramThenInTheInstalledShareFolder)
{
    // A program in usr/lib/kadrel finds its book in usr/share/kadrel/puzzles. When both places
    // hold a book, the one beside the program wins. A plain file named puzzles is passed over,
    // because a book must be a folder.
    const FindCase cases[] = {
        {"build tree", {"build/puzzles"}, {}, "build", "build/puzzles"},
        {"installed", {"usr/lib/kadrel", "usr/share/kadrel/puzzles"}, {}, "usr/lib/kadrel", "usr/share/kadrel/puzzles"},
        {"beside the program wins",
         {"usr/lib/kadrel/puzzles", "usr/share/kadrel/puzzles"},
         {},
         "usr/lib/kadrel",
         "usr/lib/kadrel/puzzles"},
        {"no book anywhere", {"usr/lib/kadrel"}, {}, "usr/lib/kadrel", nullptr},
        {"a file named puzzles is no book", {"build"}, {"build/puzzles"}, "build", nullptr},
    };
    for (const FindCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh root per case, so folders from one layout never reach the next.
        TempFolder root;
        for (const char* folder : test.folders)
            MakeFolder(root.Path(folder));
        for (const char* file : test.files)
            WriteBytes(root.Path(file), "");
        const std::optional<fs::path> found = PuzzleBook::Find(root.Path(test.programFolder));
        if (!test.expected) {
            // The streamed *found is evaluated only when the expectation fails, that is, when
            // found holds a path, so it prints the unexpected path.
            EXPECT_FALSE(found) << *found;
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, fs::path(root.Path(test.expected)));
    }
}

TEST(PuzzleBookFind, NeverLooksInTheCurrentFolder)
{
    TempFolder root;
    // Both folders would count as a book if the current folder were searched: puzzles directly
    // under the root, and puzzles beside a program in work.
    MakeFolder(root.Path("puzzles/expert"));
    MakeFolder(root.Path("work/puzzles"));
    // From here on the current folder is the root, so the relative program folders below resolve
    // inside it. Find must still report no book, even for "work", whose work/puzzles exists.
    CurrentFolder inside(root.Path());
    for (const char* programFolder : {"", ".", "work"}) {
        SCOPED_TRACE(std::string("program folder '") + programFolder + "'");
        EXPECT_FALSE(PuzzleBook::Find(programFolder));
    }
}

class PuzzleBookFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // folder.sdk is a folder whose name looks like a puzzle file, and notes.txt is a file of
        // another kind; neither may be listed. The puzzles are written out of order to test the
        // sort.
        MakeFolder(root.Path("book/expert/folder.sdk"));
        MakeFolder(root.Path("book/easy"));
        for (const char* name : {"expert-03.sdk", "expert-01.sdk", "expert-02.sdk", "notes.txt"})
            WriteBytes(root.Path("book/expert/") + name, "# puzzle\n");
    }

    // Full path of a file in the expert level, in the form Files returns.
    fs::path Expert(const char* name) const { return fs::path(root.Path("book/expert")) / name; }

    TempFolder root;
    // Declared after root, so root is built first. The book is built before SetUp makes the
    // folders, so the listings below show it reads the folder when asked, not when built.
    PuzzleBook book{root.Path("book")};
};

TEST_F(PuzzleBookFiles, ListsTheLevelsPuzzleFilesInOrder)
{
    // Only the three .sdk files come back, sorted by name, though they were written 03, 01, 02.
    EXPECT_EQ(book.Files("expert"),
              (std::vector<fs::path>{Expert("expert-01.sdk"), Expert("expert-02.sdk"), Expert("expert-03.sdk")}));
    EXPECT_TRUE(book.Files("easy").empty());
    EXPECT_TRUE(book.Files("simple").empty()) << "a missing level folder has no puzzles";
    // A level that walks out through .. and back into expert is refused, even though it leads to
    // the same folder.
    EXPECT_TRUE(book.Files("../book/expert").empty()) << "only the four levels are folders of the book";
}

TEST_F(PuzzleBookFiles, ContainsTheFolderAndWhatLiesUnderItOnly)
{
    MakeFolder(root.Path("book-mine"));
    // The link lets a case show that Contains follows a link to the book's folder.
    fs::create_directory_symlink(root.Path("book"), root.Path("link-to-book"));
    struct Case {
        const char* name;
        std::string path;
        bool contained;
    };
    // mine.SUD need not exist, so a file about to be saved can be checked. book-mine shares the
    // book's name as a prefix yet lies outside it. A path that climbs out through .. is outside
    // even though it starts inside.
    const Case cases[] = {
        {"the book's folder", root.Path("book"), true},
        {"the book's folder with a slash", root.Path("book/"), true},
        {"a puzzle", root.Path("book/expert/expert-01.sdk"), true},
        {"a file not yet written", root.Path("book/expert/mine.SUD"), true},
        {"through a link to the book", root.Path("link-to-book/expert/mine.SUD"), true},
        {"out again through ..", root.Path("book/expert/../../mine.SUD"), false},
        {"a folder whose name starts alike", root.Path("book-mine/mine.SUD"), false},
        {"the folder above", root.Path("mine.SUD"), false},
        {"empty", "", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(book.Contains(test.path), test.contained) << test.path;
    }
    // A book built on an empty path contains nothing at all.
    EXPECT_FALSE(PuzzleBook(fs::path()).Contains(root.Path("mine.SUD"))) << "no book contains nothing";
}

TEST(PuzzleBookLevels, NamesTheFourLevelsEasiestFirst)
{
    // Levels come easiest first, and IsLevel matches names exactly: a change of case or the empty
    // name is no level.
    EXPECT_EQ(PuzzleBook::Levels(), (std::vector<std::string>{"simple", "easy", "intermediate", "expert"}));
    EXPECT_TRUE(PuzzleBook::IsLevel("intermediate"));
    EXPECT_FALSE(PuzzleBook::IsLevel("Expert"));
    EXPECT_FALSE(PuzzleBook::IsLevel(""));
}

}  // namespace

// The program in the build tree finds a copy of the book in the sources.
TEST(PuzzleBookInTheBuild, IsFoundBesideTheProgramsAndHoldsTheSourcesPuzzles)
{
    // Find is given the build folder itself, as the program built there would be, and must find
    // the copied book beside it.
    const std::optional<fs::path> found = PuzzleBook::Find(KADREL_BUILD_DIR);
    ASSERT_TRUE(found) << "the build places the book in " << KADREL_BUILD_DIR << "/puzzles";
    EXPECT_EQ(*found, fs::path(KADREL_BUILD_DIR) / "puzzles");
    const PuzzleBook built(*found);
    const PuzzleBook sources(KADREL_PUZZLE_BOOK_DIR);
    for (const std::string& level : PuzzleBook::Levels()) {
        SCOPED_TRACE(level);
        const std::vector<fs::path> copies = built.Files(level);
        const std::vector<fs::path> originals = sources.Files(level);
        // Both listings are sorted by name, so index i pairs a copy with its original. The counts
        // must agree before the loop indexes originals with the copies' count, and each level
        // holds 50 puzzles.
        ASSERT_EQ(copies.size(), originals.size());
        EXPECT_EQ(copies.size(), 50u);
        for (size_t i = 0; i < copies.size(); ++i) {
            EXPECT_EQ(copies[i].filename(), originals[i].filename());
            // Byte-for-byte equality shows the build copies each puzzle unchanged.
            EXPECT_EQ(ReadBytes(copies[i]), ReadBytes(originals[i])) << copies[i];
        }
    }
}
