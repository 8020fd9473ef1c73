/*
 * Builds table rows as the collection's puzzles are found, one batch each time the zero-interval
 * timer fires. For each row it asks the rater for a rating: RateSoon from data() for rows a view
 * paints, and RateLater from Feed for the rest, in order. Each row moves from Unrated to Asked to
 * Rated. OnRated stores the result, repaints the row and feeds more rows. Progress is emitted
 * after each batch and each rating.
 */
#include "app/puzzle_list_model.h"

#include "app/level_words.h"
#include "app/step_words.h"
#include "files/puzzle_collection.h"

#include <QFont>

#include <algorithm>

namespace {

// A batch of some 2,000 lines takes a few milliseconds to find: the window
// never waits on it.
constexpr std::size_t kFindBatch = 2000;
// Rows handed to the rater ahead, so its threads never stand idle.
constexpr std::size_t kFeedAhead = 64;

// Counts the nonzero cells, taking zero as an empty cell; a grid with 24 digits set gives 24.
int GivensOf(const PuzzleGrid& grid)
{
    return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](uint8_t digit) { return digit != 0; }));
}

}  // namespace

PuzzleListModel::PuzzleListModel(PuzzleCollection& collection, std::size_t atLeast, QObject* parent)
    : QAbstractTableModel(parent), collection_(collection), rater_(new PuzzleRater(this))
{
    connect(rater_, &PuzzleRater::Rated, this, &PuzzleListModel::OnRated);
    // The first rows are found at once, at least one full batch: with atLeast 50 it asks for
    // 2,000, and with 5,000 it asks for 5,000.
    Insert(collection_.FindUpTo(std::max(atLeast, kFindBatch)));
    // A zero interval fires whenever the event loop is idle, and the timer runs only while the
    // collection is not complete.
    finder_.setInterval(0);
    connect(&finder_, &QTimer::timeout, this, &PuzzleListModel::FindBatch);
    if (!collection_.Complete())
        finder_.start();
    Feed();
}

void PuzzleListModel::FindBatch()
{
    // Asks for one batch past what is known; Insert ignores a count not above the rows already
    // shown.
    Insert(collection_.FindUpTo(collection_.Known() + kFindBatch));
    if (collection_.Complete())
        finder_.stop();
    Feed();
    emit Progress();
}

void PuzzleListModel::Insert(std::size_t known)
{
    const int count = static_cast<int>(known);
    // A call that adds nothing leaves the model untouched, so views get no empty insert.
    if (count <= rows_)
        return;
    // New rows go at the end: with 2,000 rows and 4,000 known, rows 2,000 to 3,999 are announced,
    // and the states and ratings grow to match before endInsertRows.
    beginInsertRows(QModelIndex(), rows_, count - 1);
    rows_ = count;
    states_.resize(known, State::Unrated);
    ratings_.resize(known);
    endInsertRows();
}

// The rest, in order, a few at a time behind whatever is asked for soon.
void PuzzleListModel::Feed()
{
    // Keeps at most kFeedAhead jobs waiting in the rater; nextToFeed_ only moves forward, so each
    // row is offered here once.
    while (rater_->Waiting() < kFeedAhead && nextToFeed_ < rows_) {
        const int row = nextToFeed_++;
        // A row that data() already asked to rate soon is skipped, not sent twice.
        if (states_[row] != State::Unrated)
            continue;
        states_[row] = State::Asked;
        rater_->RateLater(row, collection_.At(row).grid);
    }
}

void PuzzleListModel::OnRated(int row, ListRating rating)
{
    // A result is taken once: a row already rated, or one out of range, is ignored.
    if (row < 0 || row >= rows_ || states_[row] == State::Rated)
        return;
    states_[row] = State::Rated;
    ratings_[row] = rating;
    ++rated_;
    // Only the level and technique cells change; a dynamic filter on this model checks the row
    // again.
    emit dataChanged(index(row, LevelColumn), index(row, TechniqueColumn));
    Feed();
    emit Progress();
}

int PuzzleListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int PuzzleListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool PuzzleListModel::AllFound() const
{
    // Complete alone is not enough, because found puzzles become rows only when Insert runs, so
    // the two counts must also agree.
    return collection_.Complete() && static_cast<std::size_t>(rows_) == collection_.Known();
}

std::optional<Level> PuzzleListModel::LevelOf(int row) const
{
    // Unrated rows, and rows with no solution or several, have no level, so a level filter hides
    // them.
    if (row < 0 || row >= rows_ || states_[row] != State::Rated || ratings_[row].kind != ListRating::Kind::Rated)
        return std::nullopt;
    return ratings_[row].rating.level;
}

QString PuzzleListModel::LevelText(int row) const
{
    if (states_[row] != State::Rated)
        return QString();
    switch (ratings_[row].kind) {
    case ListRating::Kind::NoSolution:
        return tr("No solution");
    case ListRating::Kind::SeveralSolutions:
        return tr("Several solutions");
    case ListRating::Kind::Rated:
        break;
    }
    return LevelWords::Name(ratings_[row].rating.level);
}

QString PuzzleListModel::TechniqueText(int row) const
{
    if (states_[row] != State::Rated || ratings_[row].kind != ListRating::Kind::Rated)
        return QString();
    const Rating& rating = ratings_[row].rating;
    // A puzzle that needs trial and error shows that in place of its hardest technique.
    return rating.needsTrialAndError ? tr("Trial and error") : StepWords::TechniqueName(rating.hardest);
}

QVariant PuzzleListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_)
        return QVariant();
    const int row = index.row();
    const bool rating = index.column() == LevelColumn || index.column() == TechniqueColumn;
    // A row a view shows is rated ahead of the rest.
    if (rating && states_[row] == State::Unrated && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)) {
        // states_ is mutable so this const call can mark the row Asked; Feed then skips it.
        states_[row] = State::Asked;
        rater_->RateSoon(row, collection_.At(row).grid);
    }
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NumberColumn:
            return row + 1;
        case GivensColumn:
            return GivensOf(collection_.At(row).grid);
        case LevelColumn:
            // An unrated row shows an ellipsis in its level cell, while its technique cell stays
            // empty.
            return states_[row] == State::Rated ? LevelText(row) : QStringLiteral("…");
        case TechniqueColumn:
            return TechniqueText(row);
        case CommentColumn:
            return QString::fromUtf8(collection_.At(row).comment.data(),
                                     static_cast<int>(collection_.At(row).comment.size()));
        }
        break;
    case Qt::AccessibleTextRole:
        if (index.column() == LevelColumn && states_[row] != State::Rated)
            return tr("Not rated yet");
        return data(index, Qt::DisplayRole).toString();
    case Qt::TextAlignmentRole:
        if (index.column() == NumberColumn || index.column() == GivensColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::FontRole:
        // The last chosen row is bold in every column.
        if (lastChosen_ && *lastChosen_ == row) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant PuzzleListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NumberColumn:
        //: A column's heading in the list of a collection's puzzles
        return tr("Number");
    case GivensColumn:
        //: A column's heading in the list of a collection's puzzles
        return tr("Givens");
    case LevelColumn:
        //: A column's heading in the list of a collection's puzzles
        return tr("Level");
    case TechniqueColumn:
        //: A column's heading in the list of a collection's puzzles
        return tr("Hardest technique");
    case CommentColumn:
        //: A column's heading in the list of a collection's puzzles
        return tr("Comment");
    }
    return QVariant();
}
