#pragma once

#include "app/puzzle_list_model.h"
#include "logic/rating.h"

#include <QSortFilterProxyModel>

#include <optional>

// Shows only the puzzles of one level, or all. A puzzle not rated yet is
// left out until its rating shows it belongs; the filter follows each
// rating as it comes.
class PuzzleLevelFilter : public QSortFilterProxyModel {
public:
    explicit PuzzleLevelFilter(PuzzleListModel* puzzles, QObject* parent = nullptr)
        : QSortFilterProxyModel(parent), puzzles_(puzzles)
    {
        setSourceModel(puzzles);
        setDynamicSortFilter(true);
    }

    void SetLevel(std::optional<Level> level)
    {
        level_ = level;
        invalidateRowsFilter();
    }
    std::optional<Level> FilterLevel() const { return level_; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        return !level_ || puzzles_->LevelOf(row) == level_;
    }

private:
    PuzzleListModel* puzzles_;
    std::optional<Level> level_;
};
