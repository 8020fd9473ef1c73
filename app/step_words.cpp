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
    return KindOfHouse(houses.front()) == HouseKind::Row ? StepWords::tr("rows %1").arg(ListOf(numbers))
                                                         : StepWords::tr("columns %1").arg(ListOf(numbers));
}

}  // namespace

QString StepWords::TechniqueName(Technique technique)
{
    switch (technique) {
    case Technique::FullHouse: return tr("Full house");
    case Technique::NakedSingle: return tr("Naked single");
    case Technique::HiddenSingle: return tr("Hidden single");
    case Technique::Pointing: return tr("Locked candidates (pointing)");
    case Technique::Claiming: return tr("Locked candidates (claiming)");
    case Technique::NakedPair: return tr("Naked pair");
    case Technique::HiddenPair: return tr("Hidden pair");
    case Technique::NakedTriple: return tr("Naked triple");
    case Technique::HiddenTriple: return tr("Hidden triple");
    case Technique::NakedQuad: return tr("Naked quad");
    case Technique::HiddenQuad: return tr("Hidden quad");
    case Technique::XWing: return tr("X-Wing");
    case Technique::Swordfish: return tr("Swordfish");
    case Technique::Jellyfish: return tr("Jellyfish");
    case Technique::XYWing: return tr("XY-Wing");
    case Technique::XYZWing: return tr("XYZ-Wing");
    case Technique::WWing: return tr("W-Wing");
    case Technique::XChain: return tr("X-chain");
    case Technique::XYChain: return tr("XY-chain");
    }
    return QString();
}

QString StepWords::SquareName(int square)
{
    return tr("row %1, column %2").arg(Number(RowOf(square) + 1), Number(ColumnOf(square) + 1));
}

QString StepWords::HouseName(int house)
{
    const QString number = Number(IndexInKind(house) + 1);
    switch (KindOfHouse(house)) {
    case HouseKind::Row: return tr("row %1").arg(number);
    case HouseKind::Column: return tr("column %1").arg(number);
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
        return StepWords::tr("%1 is the last empty square of %2, so it takes %3")
            .arg(StepWords::SquareName(s[0]), StepWords::HouseName(h[0]), Number(d[0]));
    case Technique::NakedSingle:
        return StepWords::tr("%1 is the only candidate left in %2").arg(Number(d[0]), StepWords::SquareName(s[0]));
    case Technique::HiddenSingle:
        switch (KindOfHouse(h[0])) {
        case HouseKind::Box:
            return StepWords::tr("%1 can go only in %2 of %3")
                .arg(Number(d[0]), StepWords::SquareName(s[0]), StepWords::HouseName(h[0]));
        case HouseKind::Row:
            return StepWords::tr("%1 can go only in column %2 of row %3")
                .arg(Number(d[0]), Number(ColumnOf(s[0]) + 1), Number(RowOf(s[0]) + 1));
        case HouseKind::Column:
            return StepWords::tr("%1 can go only in row %2 of column %3")
                .arg(Number(d[0]), Number(RowOf(s[0]) + 1), Number(ColumnOf(s[0]) + 1));
        }
        break;
    case Technique::Pointing:
    case Technique::Claiming:
        return StepWords::tr("in %1, %2 can go only in %3, so %2 leaves the rest of %3")
            .arg(StepWords::HouseName(h[0]), Number(d[0]), StepWords::HouseName(h[1]));
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        return StepWords::tr("%1 hold only %2 between them, so %2 leave the rest of %3")
            .arg(SquareList(s), DigitList(d), HouseList(h));
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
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
        return StepWords::tr("%1 is %2 or %3; if %2, %4 is %6, and if %3, %5 is %6; so %6 leaves every square that "
                             "sees both %4 and %5")
            .arg(ShortSquare(s[0]), Number(d[0]), Number(d[1]), ShortSquare(s[1]), ShortSquare(s[2]), Number(d[2]));
    case Technique::XYZWing:
        return StepWords::tr("%1 is %2, %3 or %4, %5 is %2 or %4, and %6 is %3 or %4; one of the three is %4, so %4 "
                             "leaves every square that sees all three")
            .arg(ShortSquare(s[0]), Number(d[0]), Number(d[1]), Number(d[2]), ShortSquare(s[1]), ShortSquare(s[2]));
    case Technique::WWing:
        return StepWords::tr("%1 and %2 both hold only %3 and %4, and in %5, %4 can go only in %6, which sees %1, or "
                             "%7, which sees %2; so they are not both %4, one of them is %3, and %3 leaves every "
                             "square that sees both")
            .arg(ShortSquare(s[0]), ShortSquare(s[1]), Number(d[0]), Number(d[1]), StepWords::HouseName(h[0]),
                ShortSquare(s[2]), ShortSquare(s[3]));
    case Technique::XChain: {
        QStringList links;
        for (size_t i = 1; i < s.size(); ++i)
            links << (i % 2 == 1 ? StepWords::tr("%1 is").arg(ShortSquare(s[i]))
                                 : StepWords::tr("%1 is not").arg(ShortSquare(s[i])));
        return StepWords::tr("if %1 is not %2, then %3; so one end is %2, and %2 leaves every square that sees both "
                             "%1 and %4")
            .arg(ShortSquare(s.front()), Number(d[0]), ListOf(links), ShortSquare(s.back()));
    }
    case Technique::XYChain: {
        QStringList links;
        for (size_t i = 1; i < s.size(); ++i)
            links << StepWords::tr("%1 is %2").arg(ShortSquare(s[i]), Number(d[i + 1]));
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
        return tr("The %1 in %2 is not part of the solution").arg(Number(mistake.digit), SquareName(mistake.square));
    case Mistake::Kind::HiddenCandidate:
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
        return tr("These givens have one solution. It is %1: logic alone will not reach it, so it needs trial "
                  "and error.")
            .arg(PuzzleOfLevel(Level::Expert));
    return tr("These givens have one solution. It is %1: the hardest technique it needs is %2.")
        .arg(PuzzleOfLevel(LevelOfTechnique(verdict.hardest)), TechniqueName(verdict.hardest));
}

QString StepWords::PuzzleOfLevel(Level level)
{
    switch (level) {
    case Level::Simple: return tr("a Simple puzzle");
    case Level::Easy: return tr("an Easy puzzle");
    case Level::Intermediate: return tr("an Intermediate puzzle");
    case Level::Expert: return tr("an Expert puzzle");
    }
    return QString();
}
