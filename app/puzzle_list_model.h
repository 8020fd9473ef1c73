#pragma once

#include "app/puzzle_rater.h"
#include "logic/rating.h"

#include <QAbstractTableModel>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <vector>

class PuzzleCollection;

// The puzzles of a collection as a table: number, givens, level, hardest
// technique and comment. The collection's puzzles are found a batch at a
// time while the event loop is idle, and rated on the rater's threads:
// first each row a view asks for (those on screen), then the rest in order,
// so a level filter fills in soon after. The collection must outlive it.
class PuzzleListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NumberColumn, GivensColumn, LevelColumn, TechniqueColumn, CommentColumn, ColumnCount };

    // Finds puzzles up to `atLeast` (and one batch) at once, the rest later.
    PuzzleListModel(PuzzleCollection& collection, std::size_t atLeast, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The level of a row's puzzle, once it is rated and has one solution.
    std::optional<Level> LevelOf(int row) const;
    bool AllFound() const;
    int RatedCount() const { return rated_; }
    // The row shown in bold: the puzzle chosen last time.
    void SetLastChosen(std::optional<int> row) { lastChosen_ = row; }

signals:
    // More rows were found or rated: for a line that says how far it got.
    void Progress();

private:
    enum class State : uint8_t { Unrated, Asked, Rated };
    void FindBatch();
    void Insert(std::size_t known);
    void Feed();
    void OnRated(int row, ListRating rating);
    QString LevelText(int row) const;
    QString TechniqueText(int row) const;

    PuzzleCollection& collection_;
    int rows_ = 0;
    mutable std::vector<State> states_;
    std::vector<ListRating> ratings_;
    int rated_ = 0;
    int nextToFeed_ = 0;
    std::optional<int> lastChosen_;
    PuzzleRater* rater_;
    QTimer finder_;
};
