/*
 * Checks the sentences StepWords builds for solver steps, for mistakes and for verdicts on the
 * givens. Each technique case gives a position for which NextStep must find a step, and compares
 * its whole sentence. A second test runs SolveLogically over every puzzle of the book to catch
 * unfilled placeholders. The remaining tests pin the mistake and verdict wording, including that
 * the warnings shown as play starts reuse the verdict sentences.
 */
#include "app/step_words.h"

#include "logic/logical_solve.h"
#include "logic/step_finder.h"
#include "tests/logic/book_puzzles.h"
#include "tests/logic/position_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A position and the exact sentence its first step must read as.
struct SentenceCase {
    Position position;
    std::string sentence;
};

TEST(StepWordsTest, EachTechniqueToldInOneSentence)
{
    const Position empty = PositionOf(EmptyGrid());
    // One row pattern in which every square is marked, repeated to fill the rows a case does not
    // single out.
    const std::string all = "xxx|xxx|xxx";
    const std::vector<SentenceCase> cases = {
        {PositionOf("............7...........7...........7...........................7................"),
            "Hidden single: 7 can go only in row 1, column 3 of box 1"},
        {WithPlaces(empty, 5, "........x" + std::string(72, 'x')), "Hidden single: 5 can go only in column 9 of row 1"},
        {PositionOf("12345678." + std::string(72, '.')),
            "Full house: row 1, column 9 is the last empty square of row 1, so it takes 9"},
        {PositionOf("1234....." + std::string("........5........6........7........8") + std::string(36, '.')),
            "Naked single: 9 is the only candidate left in row 1, column 9"},
        {WithPlaces(empty, 1, "xxx|xxx|xxx ...|xxx|xxx ...|xxx|xxx" + all + all + all + all + all + all),
            "Locked candidates (pointing): in box 1, 1 can go only in row 1, so 1 leaves the rest of row 1"},
        {PositionOf(EmptyGrid(), "r1c1:12 r1c5:12"),
            "Naked pair: r1c1 and r1c5 hold only 1 and 2 between them, so 1 and 2 leave the rest of row 1"},
        {PositionOf(EmptyGrid(), "r1c1:12 r1c4:23 r1c7:13"),
            "Naked triple: r1c1, r1c4 and r1c7 hold only 1, 2 and 3 between them, so 1, 2 and 3 leave the rest of row "
            "1"},
        {WithPlaces(empty, 1, ".x.|...|x.." + all + all + all + ".x.|...|x.." + all + all + all + all),
            "X-Wing: in rows 1 and 5, 1 can go only in columns 2 and 7, so 1 leaves the rest of columns 2 and 7"},
        {PositionOf(EmptyGrid(), "r1c1:12 r1c5:13 r5c1:23"),
            "XY-Wing: r1c1 is 1 or 2; if 1, r1c5 is 3, and if 2, r5c1 is 3; so 3 leaves every square that sees both "
            "r1c5 and r5c1"},
        {WithPlaces(PositionOf(EmptyGrid(), "r1c1:12 r5c5:12"), 1,
             all + all + all + all + all + all + all + all + "x..|.x.|..."),
            "W-Wing: r1c1 and r5c5 both hold only 2 and 1, and in row 9, 1 can go only in r9c1, which sees r1c1, or "
            "r9c5, which sees r5c5; so they are not both 1, one of them is 2, and 2 leaves every square that sees "
            "both"},
        {WithPlaces(empty, 1, "x..|x..|..." + all + all + all + "x..|..x|..." + all + all + all + all),
            "X-chain: if r1c4 is not 1, then r1c1 is, r5c1 is not and r5c6 is; so one end is 1, and 1 leaves every "
            "square that sees both r1c4 and r5c6"},
        {PositionOf(EmptyGrid(), "r1c1:12 r1c5:23 r5c5:34 r5c9:14"),
            "XY-chain: if r1c1 is not 1, it is 2, then r1c5 is 3, r5c5 is 4 and r5c9 is 1; so one end is 1, and 1 "
            "leaves every square that sees both r1c1 and r5c9"},
    };
    // Each case holds only if NextStep finds a step, so a missing one ends the test rather than
    // comparing an empty sentence.
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        const std::optional<Step> step = NextStep(c.position);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(StepWords::Sentence(*step).toStdString(), c.sentence);
    }
}

// Every step of a whole book reads whole: the technique's name first and
// no place holder left unfilled.
TEST(StepWordsTest, EveryStepOfTheBookReadsWhole)
{
    const std::vector<BookPuzzle> book = ReadPuzzleBook(std::string(KADREL_BUILD_DIR) + "/puzzles");
    // The book must hold exactly 200 puzzles, so a build that copied none or part of it fails here
    // rather than passing with nothing checked.
    ASSERT_EQ(book.size(), 200u);
    for (const BookPuzzle& puzzle : book)
        for (const Step& step : SolveLogically(puzzle.grid).steps) {
            const QString sentence = StepWords::Sentence(step);
            SCOPED_TRACE(puzzle.file + ": " + sentence.toStdString());
            // Each sentence must begin with its technique's name and a colon, as the first test's
            // sentences do.
            EXPECT_TRUE(sentence.startsWith(StepWords::TechniqueName(step.technique) + QStringLiteral(": ")));
            // A '%' left over means a QString argument was not filled in.
            EXPECT_FALSE(sentence.contains(QLatin1Char('%')));
        }
}

TEST(StepWordsTest, MistakesNameTheSquareAndTheDigit)
{
    // Squares are numbered row by row from 0: 2 * 9 + 4 = 22 is row 22 / 9 + 1 = 3, column 22 % 9
    // + 1 = 5, and 8 * 9 + 0 = 72 is row 9, column 1.
    EXPECT_EQ(StepWords::MistakeSentence({Mistake::Kind::WrongDigit, 2 * 9 + 4, 7}).toStdString(),
        "The 7 in row 3, column 5 is not part of the solution");
    EXPECT_EQ(StepWords::MistakeSentence({Mistake::Kind::HiddenCandidate, 8 * 9 + 0, 4}).toStdString(),
        "The candidate 4 was hidden in row 9, column 1, but it is the digit that belongs there");
}

TEST(StepWordsTest, VerdictsOnTheGivens)
{
    using Solutions = GivensVerdict::Solutions;
    struct Case {
        GivensVerdict verdict;
        std::string sentence;
    };
    // In these cases the rating word follows the hardest technique: Naked single reads Simple,
    // Hidden single Easy, Hidden pair Intermediate and X-Wing Expert; the case whose third field
    // is false speaks of trial and error instead of naming a technique.
    const Case cases[] = {
        {{Solutions::None}, "These givens have no solution. Check the digits you typed."},
        {{Solutions::Several}, "These givens have more than one solution, so logic alone will not finish this puzzle."},
        {{Solutions::One, {}, true, Technique::NakedSingle, 50},
         "These givens have one solution. It is a Simple puzzle: the hardest technique it needs is Naked single."},
        {{Solutions::One, {}, true, Technique::HiddenSingle, 50},
         "These givens have one solution. It is an Easy puzzle: the hardest technique it needs is Hidden single."},
        {{Solutions::One, {}, true, Technique::HiddenPair, 50}, "These givens have one solution. It is an "
                                                                "Intermediate puzzle: the hardest technique it needs "
                                                                "is Hidden pair."},
        {{Solutions::One, {}, true, Technique::XWing, 40},
         "These givens have one solution. It is an Expert puzzle: the hardest technique it needs is X-Wing."},
        {{Solutions::One, {}, false, Technique::Pointing, 11},
         "These givens have one solution. It is an Expert puzzle: logic alone will not reach it, so it needs trial "
         "and error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(StepWords::VerdictSentence(c.verdict).toStdString(), c.sentence);
    }
    // The boxes as play starts say the same as the verdicts.
    EXPECT_EQ(StepWords::GivensWarning(Solutions::None), StepWords::VerdictSentence(cases[0].verdict));
    // GivensWarning is given only the solution count, yet must match the verdict sentence exactly.
    EXPECT_EQ(StepWords::GivensWarning(Solutions::Several), StepWords::VerdictSentence(cases[1].verdict));
    // With no step found, the sentence also points to trial and error.
    EXPECT_EQ(StepWords::NoStepSentence().toStdString(), "No logical step found: the next step needs trial and error");
}

}  // namespace
