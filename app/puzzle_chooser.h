#pragma once

#include "game/shell.h"

#include <QDialog>

#include <cstddef>
#include <optional>

class PuzzleCollection;
class PuzzleLevelFilter;
class PuzzleListModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;

// Chooses one puzzle of a collection: a table of its puzzles (number,
// givens, level, hardest technique, comment), a filter by level, and Open.
// Enter or a double click opens the selected puzzle; Escape and Cancel
// choose nothing. It opens on the puzzle after the one chosen last time.
class PuzzleChooser : public QDialog {
    Q_OBJECT

public:
    PuzzleChooser(PuzzleCollection& collection, const QString& fileName, const PuzzleChoiceStart& start,
                  QWidget* parent = nullptr);

    // The index of the puzzle selected, once accepted.
    std::optional<std::size_t> Chosen() const;

    QTableView* Table() const { return table_; }
    QComboBox* LevelChoice() const { return levelChoice_; }
    QLabel* ProgressLine() const { return progress_; }

private:
    void OnLevelChosen(int choice);
    void ShowProgress();
    void UpdateOpenButton();

    PuzzleCollection& collection_;
    QString fileName_;
    PuzzleListModel* puzzles_;
    PuzzleLevelFilter* filter_;
    QTableView* table_;
    QComboBox* levelChoice_;
    QLabel* heading_;
    QLabel* progress_;
    QPushButton* open_;
    QTimer* progressDue_;
    std::optional<std::size_t> lastChosen_;
};
