/*
 * Tests of FilePlaces, which is told about paths through NoteChosen, NoteFileName and NoteSaved
 * and answers where the Open and Save As dialogs should start, given a book folder and a documents
 * folder. Table cases replay a list of events into a fresh FilePlaces through Note, then compare
 * OpenStart and SaveStart for the board's current file name. Separate tests cover the suggested
 * puzzle name, the second offer after a refused save, and IsInBook.
 */
#include "game/file_places.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Where Open and Save As start through a run, and the book they keep
// boards out of. The paths need not exist.

namespace {

// One reported path, with its kind deciding which Note method receives it.
struct Event {
    enum class Kind { Chosen, Named, Saved } kind;
    std::string path;
};

// Short constructors keep the event lists in the case tables readable.
Event Chosen(std::string path)
{
    return {Event::Kind::Chosen, std::move(path)};
}

Event Named(std::string path)
{
    return {Event::Kind::Named, std::move(path)};
}

Event Saved(std::string path)
{
    return {Event::Kind::Saved, std::move(path)};
}

// Replays the events in order; the cases depend on which event came last.
void Note(FilePlaces& places, const std::vector<Event>& events)
{
    for (const Event& event : events) {
        if (event.kind == Event::Kind::Chosen)
            places.NoteChosen(event.path);
        else if (event.kind == Event::Kind::Named)
            places.NoteFileName(event.path);
        else
            places.NoteSaved(event.path);
    }
}

struct StartCase {
    const char* name;
    const char* book;  // "" for none
    std::vector<Event> events;
    // Passed to both OpenStart and SaveStart; "" stands for a board without a file.
    const char* fileName;  // the board's, when the dialog opens
    const char* openStart;
    const char* saveStart;
};

TEST(FilePlaces, StartsOpenInTheBookUntilABoardHasAFileNameAndSaveNeverThere)
{
    // For example, in "a puzzle text opened elsewhere", choosing /dl/p.sdk leaves Open in /book/
    // but moves Save As to /dl/. In "a board file in the book", the file name is kept but moved to
    // the documents folder, giving /home/u/Documents/b.SUD.
    const StartCase cases[] = {
        {"a fresh run", "/book", {}, "", "/book/", "/home/u/Documents/"},
        {"no book", "", {}, "", "", "/home/u/Documents/"},
        {"a board with a file", "/book", {}, "/x/a.SUD", "/x/a.SUD", "/x/a.SUD"},
        {"a book puzzle opened", "/book", {Chosen("/book/expert/expert-01.sdk")}, "", "/book/expert/",
         "/home/u/Documents/"},
        {"a puzzle text opened elsewhere", "/book", {Chosen("/dl/p.sdk")}, "", "/book/", "/dl/"},
        {"a board file opened, then New", "/book", {Chosen("/x/a.SUD"), Named("/x/a.SUD")}, "", "/x/", "/x/"},
        {"a board saved, then a book puzzle opened",
         "/book",
         {Named("/x/a.SUD"), Chosen("/book/easy/easy-02.sdk")},
         "",
         "/book/easy/",
         "/home/u/Documents/"},
        {"a board file in the book", "/book", {Named("/book/expert/b.SUD")}, "/book/expert/b.SUD",
         "/book/expert/b.SUD", "/home/u/Documents/b.SUD"},
    };
    for (const StartCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new FilePlaces for each case, so events from one case cannot affect the next.
        FilePlaces places(test.book, "/home/u/Documents");
        Note(places, test.events);
        EXPECT_EQ(places.OpenStart(test.fileName), test.openStart);
        EXPECT_EQ(places.SaveStart(test.fileName), test.saveStart);
    }
}

// A board without a file name, such as a puzzle from the book, is offered
// under its puzzle's name where the user last saved, never in the book.
TEST(FilePlaces, OffersAPuzzlesNameWhereTheUserLastSaved)
{
    struct Case {
        const char* name;
        std::vector<Event> events;
        const char* fileName;
        const char* suggested;
        const char* saveStart;
    };
    // The suggested name is joined to the chosen folder: after Saved("/x/a.SUD") it becomes
    // /x/expert-07.SUD. With no name to offer, only the folder /x/ is returned, and a board that
    // has a file keeps its own path whatever the suggestion.
    const Case cases[] = {
        {"a book puzzle, never saved: the documents", {Chosen("/book/expert/expert-07.sdk")}, "", "expert-07.SUD",
         "/home/u/Documents/expert-07.SUD"},
        {"a book puzzle after a save: where that went",
         {Saved("/x/a.SUD"), Chosen("/book/expert/expert-07.sdk")}, "", "expert-07.SUD", "/x/expert-07.SUD"},
        {"a board opened, not saved, then a book puzzle",
         {Named("/y/b.SUD"), Chosen("/book/easy/easy-02.sdk")}, "", "easy-02.SUD", "/home/u/Documents/easy-02.SUD"},
        {"a puzzle text from elsewhere: beside it", {Chosen("/dl/p.sdk")}, "", "p.SUD", "/dl/p.SUD"},
        {"no name to offer", {Saved("/x/a.SUD"), Chosen("/book/expert/expert-07.sdk")}, "", "", "/x/"},
        {"a board with a file keeps it", {Chosen("/book/expert/expert-07.sdk")}, "/x/a.SUD", "expert-07.SUD",
         "/x/a.SUD"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FilePlaces places("/book", "/home/u/Documents");
        Note(places, test.events);
        EXPECT_EQ(places.SaveStart(test.fileName, test.suggested), test.saveStart);
    }
}

TEST(FilePlaces, OffersARefusedNameAgainInAFolderOfTheUsers)
{
    FilePlaces places("/book", "/home/u/Documents");
    // A refused path inside the book moves to the documents folder when nothing else has been
    // noted.
    places.NoteChosen("/book/expert/mine.SUD");
    EXPECT_EQ(places.SaveStartInstead("/book/expert/mine.SUD"), "/home/u/Documents/mine.SUD");
    places.NoteFileName("/x/a.SUD");
    // Once a file name outside the book has been noted, its folder wins: /x/mine.SUD.
    EXPECT_EQ(places.SaveStartInstead("/book/mine.SUD"), "/x/mine.SUD");
    EXPECT_EQ(FilePlaces("/book", "").SaveStartInstead("/book/mine.SUD"), "")
        << "with no folder to offer, the dialog's own default";
}

TEST(FilePlaces, KnowsWhatLiesInTheBook)
{
    const FilePlaces places("/book", "/home/u/Documents");
    EXPECT_TRUE(places.IsInBook("/book/expert/mine.SUD"));
    // The book folder itself counts as in the book, but a sibling that only shares the prefix,
    // /bookshelf, does not.
    EXPECT_TRUE(places.IsInBook("/book"));
    EXPECT_FALSE(places.IsInBook("/bookshelf/mine.SUD"));
    // A default-constructed FilePlaces has no book, so nothing lies in it.
    EXPECT_FALSE(FilePlaces().IsInBook("/book/mine.SUD"));
}

}  // namespace
