#include "app/step_words.h"

#include "logic/houses.h"

#include <QStringList>

namespace {

QString Number(int value)
{
    return QString::number(value);
}

// "3", "3 and 7", "3, 7 and 9".
QString ListOf(const QStringList& items)
{
    if (items.isEmpty())
        return QString();
    QString list = items.front();
    for (int i = 1; i + 1 < items.size(); ++i)
        list = StepWords::tr("%1, %2", "a list, not yet at its last item").arg(list, items[i]);
    if (items.size() > 1)
        list = StepWords::tr("%1 and %2", "a list and its last item").arg(list, items.back());
    return list;
}

QString DigitList(const std::vector<int>& digits)
{
    QStringList items;
    for (const int digit : digits)
        items << Number(digit);
    return ListOf(items);
}

// The short form for squares in a list or a chain: "r4c6".
QString ShortSquare(int square)
{
    return StepWords::tr("r%1c%2", "a square by row and column, short")
        .arg(Number(RowOf(square) + 1), Number(ColumnOf(square) + 1));
}

QString SquareList(const std::vector<int>& squares)
{
    QStringList items;
    for (const int square : squares)
        items << ShortSquare(square);
    return ListOf(items);
}

QString HouseList(const std::vector<int>& houses)
{
    QStringList items;
    for (const int house : houses)
        items << StepWords::HouseName(house);
    return ListOf(items);
}

// Lines of one kind: "rows 2 and 6", "columns 3, 5 and 8".
QString LinesOf(const std::vector<int>& houses)
{
    QStringList numbers;
    for (const int house : houses)
        numbers << Number(IndexInKind(house) + 1);
    //: In a hint: %1 is a list of row numbers, such as '2 and 6'
    return KindOfHouse(houses.front()) == HouseKind::Row ? StepWords::tr("rows %1").arg(ListOf(numbers))
                                                         //: In a hint: %1 is a list of column numbers, such as '3, 5
                                                         //: and 8'
                                                         : StepWords::tr("columns %1").arg(ListOf(numbers));
}

}  // namespace

QString StepWords::TechniqueName(Technique technique)
{
    switch (technique) {
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::FullHouse: return tr("Full house");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::NakedSingle: return tr("Naked single");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::HiddenSingle: return tr("Hidden single");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::Pointing: return tr("Locked candidates (pointing)");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::Claiming: return tr("Locked candidates (claiming)");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::NakedPair: return tr("Naked pair");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::HiddenPair: return tr("Hidden pair");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::NakedTriple: return tr("Naked triple");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::HiddenTriple: return tr("Hidden triple");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::NakedQuad: return tr("Naked quad");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::HiddenQuad: return tr("Hidden quad");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::XWing: return tr("X-Wing");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::Swordfish: return tr("Swordfish");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::Jellyfish: return tr("Jellyfish");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::XYWing: return tr("XY-Wing");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::XYZWing: return tr("XYZ-Wing");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::WWing: return tr("W-Wing");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::XChain: return tr("X-chain");
    //: A solving technique's name: use the name players of Sudoku use in your language
    case Technique::XYChain: return tr("XY-chain");
    }
    return QString();
}

QString StepWords::SquareName(int square)
{
    //: In a hint, a square: %1 is its row, %2 its column, each 1 to 9
    return tr("row %1, column %2").arg(Number(RowOf(square) + 1), Number(ColumnOf(square) + 1));
}

QString StepWords::HouseName(int house)
{
    const QString number = Number(IndexInKind(house) + 1);
    switch (KindOfHouse(house)) {
    //: In a hint, a row: %1 is its number, 1 to 9
    case HouseKind::Row: return tr("row %1").arg(number);
    //: In a hint, a column: %1 is its number, 1 to 9
    case HouseKind::Column: return tr("column %1").arg(number);
    //: In a hint, a box (3x3 block): %1 is its number, 1 to 9, row by row
    case HouseKind::Box: return tr("box %1").arg(number);
    }
    return QString();
}

namespace {

// What the step found and why; the layout of its squares, digits and houses
// is the one step.h gives for each technique.
QString Reason(const Step& step)
{
    const std::vector<int>& s = step.squares;
    const std::vector<int>& d = step.digits;
    const std::vector<int>& h = step.houses;
    switch (step.technique) {
    case Technique::FullHouse:
        //: Full house: %1 is a square ('row 4, column 6'), %2 a row, column or box ('box 5'), %3 a digit
        return StepWords::tr("%1 is the last empty square of %2, so it takes %3")
            .arg(StepWords::SquareName(s[0]), StepWords::HouseName(h[0]), Number(d[0]));
    case Technique::NakedSingle:
        //: Naked single: %1 is a digit, %2 a square ('row 4, column 6')
        return StepWords::tr("%1 is the only candidate left in %2").arg(Number(d[0]), StepWords::SquareName(s[0]));
    case Technique::HiddenSingle:
        switch (KindOfHouse(h[0])) {
        case HouseKind::Box:
            //: Hidden single in a box: %1 is a digit, %2 a square ('row 4, column 6'), %3 a box ('box 5')
            return StepWords::tr("%1 can go only in %2 of %3")
                .arg(Number(d[0]), StepWords::SquareName(s[0]), StepWords::HouseName(h[0]));
        case HouseKind::Row:
            //: Hidden single in a row: %1 is a digit, %2 a column's number, %3 a row's number
            return StepWords::tr("%1 can go only in column %2 of row %3")
                .arg(Number(d[0]), Number(ColumnOf(s[0]) + 1), Number(RowOf(s[0]) + 1));
        case HouseKind::Column:
            //: Hidden single in a column: %1 is a digit, %2 a row's number, %3 a column's number
            return StepWords::tr("%1 can go only in row %2 of column %3")
                .arg(Number(d[0]), Number(RowOf(s[0]) + 1), Number(ColumnOf(s[0]) + 1));
        }
        break;
    case Technique::Pointing:
    case Technique::Claiming:
        //: Locked candidates, X-Wing, Swordfish, Jellyfish: %1 is a house or a list of lines ('box 5', 'rows 2 and 6'),
        //: %2 a digit, %3 the house or lines it is confined to
        return StepWords::tr("in %1, %2 can go only in %3, so %2 leaves the rest of %3")
            .arg(StepWords::HouseName(h[0]), Number(d[0]), StepWords::HouseName(h[1]));
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        //: Naked pair, triple or quad: %1 is a list of squares in short form ('r1c2 and r1c7'), %2 a list of digits
        //: ('3 and 8'), %3 a list of houses ('row 1 and box 1')
        return StepWords::tr("%1 hold only %2 between them, so %2 leave the rest of %3")
            .arg(SquareList(s), DigitList(d), HouseList(h));
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        //: Hidden pair, triple or quad: %1 is a house ('box 5'), %2 a list of digits, %3 a list of squares in short
        //: form
        return StepWords::tr("in %1, the digits %2 can go only in %3, so those squares keep only %2")
            .arg(StepWords::HouseName(h[0]), DigitList(d), SquareList(s));
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
        const size_t n = h.size() / 2;
        const QString covers = LinesOf(std::vector<int>(h.begin() + n, h.end()));
        return StepWords::tr("in %1, %2 can go only in %3, so %2 leaves the rest of %3")
            .arg(LinesOf(std::vector<int>(h.begin(), h.begin() + n)), Number(d[0]), covers);
    }
    case Technique::XYWing:
        //: XY-Wing: %1, %4 and %5 are squares in short form ('r4c6'), %2, %3 and %6 digits
        return StepWords::tr("%1 is %2 or %3; if %2, %4 is %6, and if %3, %5 is %6; so %6 leaves every square that "
                             "sees both %4 and %5")
            .arg(ShortSquare(s[0]), Number(d[0]), Number(d[1]), ShortSquare(s[1]), ShortSquare(s[2]), Number(d[2]));
    case Technique::XYZWing:
        //: XYZ-Wing: %1, %5 and %6 are squares in short form ('r4c6'), %2, %3 and %4 digits
        return StepWords::tr("%1 is %2, %3 or %4, %5 is %2 or %4, and %6 is %3 or %4; one of the three is %4, so %4 "
                             "leaves every square that sees all three")
            .arg(ShortSquare(s[0]), Number(d[0]), Number(d[1]), Number(d[2]), ShortSquare(s[1]), ShortSquare(s[2]));
    case Technique::WWing:
        //: W-Wing: %1, %2, %6 and %7 are squares in short form ('r4c6'), %3 and %4 digits, %5 a house ('row 3')
        return StepWords::tr("%1 and %2 both hold only %3 and %4, and in %5, %4 can go only in %6, which sees %1, or "
                             "%7, which sees %2; so they are not both %4, one of them is %3, and %3 leaves every "
                             "square that sees both")
            .arg(ShortSquare(s[0]), ShortSquare(s[1]), Number(d[0]), Number(d[1]), StepWords::HouseName(h[0]),
                ShortSquare(s[2]), ShortSquare(s[3]));
    case Technique::XChain: {
        QStringList links;
        for (size_t i = 1; i < s.size(); ++i) {
            if (i % 2 == 1) {
                //: A link of an X-chain: %1 is a square in short form ('r4c6') that holds the chain's digit; the links
                //: are listed in 'if %1 is not %2, then %3'
                links << StepWords::tr("%1 is").arg(ShortSquare(s[i]));
            } else {
                //: A link of an X-chain: %1 is a square in short form ('r4c6') that does not hold the chain's digit
                links << StepWords::tr("%1 is not").arg(ShortSquare(s[i]));
            }
        }
        //: X-chain: %1 and %4 are the chain's end squares in short form ('r4c6'), %2 a digit, %3 the list of links
        //: ('r4c8 is, r2c8 is not')
        return StepWords::tr("if %1 is not %2, then %3; so one end is %2, and %2 leaves every square that sees both "
                             "%1 and %4")
            .arg(ShortSquare(s.front()), Number(d[0]), ListOf(links), ShortSquare(s.back()));
    }
    case Technique::XYChain: {
        QStringList links;
        for (size_t i = 1; i < s.size(); ++i)
            //: A link of an XY-chain: %1 is a square in short form ('r4c6'), %2 a digit
            links << StepWords::tr("%1 is %2").arg(ShortSquare(s[i]), Number(d[i + 1]));
        //: XY-chain: %1 and %5 are the chain's end squares in short form ('r4c6'), %2 and %3 digits, %4 the list of
        //: links ('r4c8 is 5, r2c8 is 7')
        return StepWords::tr("if %1 is not %2, it is %3, then %4; so one end is %2, and %2 leaves every square that "
                             "sees both %1 and %5")
            .arg(ShortSquare(s.front()), Number(d[0]), Number(d[1]), ListOf(links), ShortSquare(s.back()));
    }
    }
    return QString();
}

}  // namespace

QString StepWords::Sentence(const Step& step)
{
    return tr("%1: %2", "a technique's name and what it found").arg(TechniqueName(step.technique), Reason(step));
}

QString StepWords::MistakeSentence(const Mistake& mistake)
{
    switch (mistake.kind) {
    case Mistake::Kind::WrongDigit:
        //: %1 is a digit, %2 a square ('row 4, column 6')
        return tr("The %1 in %2 is not part of the solution").arg(Number(mistake.digit), SquareName(mistake.square));
    case Mistake::Kind::HiddenCandidate:
        //: %1 is a digit, %2 a square ('row 4, column 6')
        return tr("The candidate %1 was hidden in %2, but it is the digit that belongs there")
            .arg(Number(mistake.digit), SquareName(mistake.square));
    }
    return QString();
}

QString StepWords::NoStepSentence()
{
    return tr("No logical step found: the next step needs trial and error");
}

QString StepWords::FilledSentence()
{
    return tr("Every square holds its digit: the puzzle is solved");
}

QString StepWords::GivensWarning(GivensVerdict::Solutions solutions)
{
    switch (solutions) {
    case GivensVerdict::Solutions::None:
        return tr("These givens have no solution. Check the digits you typed.");
    case GivensVerdict::Solutions::Several:
        return tr("These givens have more than one solution, so logic alone will not finish this puzzle.");
    case GivensVerdict::Solutions::One:
        break;
    }
    return QString();
}

QString StepWords::VerdictSentence(const GivensVerdict& verdict)
{
    if (verdict.solutions != GivensVerdict::Solutions::One)
        return GivensWarning(verdict.solutions);
    if (!verdict.solvedByLogic)
        //: %1 is a puzzle's level with its article, such as 'an Expert puzzle'
        return tr("These givens have one solution. It is %1: logic alone will not reach it, so it needs trial "
                  "and error.")
            .arg(PuzzleOfLevel(Level::Expert));
    //: %1 is a puzzle's level with its article, such as 'an Easy puzzle'; %2 a technique's name, such as 'Naked pair'
    return tr("These givens have one solution. It is %1: the hardest technique it needs is %2.")
        .arg(PuzzleOfLevel(LevelOfTechnique(verdict.hardest)), TechniqueName(verdict.hardest));
}

QString StepWords::PuzzleOfLevel(Level level)
{
    switch (level) {
    //: Fills the %1 of 'These givens have one solution. It is %1: ...'
    case Level::Simple: return tr("a Simple puzzle");
    case Level::Easy: return tr("an Easy puzzle");
    case Level::Intermediate: return tr("an Intermediate puzzle");
    case Level::Expert: return tr("an Expert puzzle");
    }
    return QString();
}
