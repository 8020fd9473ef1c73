#pragma once

#include "app/puzzle_printer.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

// "Print New Puzzles": asks how many puzzles of which level, how many a
// page and whether their solutions follow, before the print dialog.
class PrintPuzzlesDialog : public QDialog {
    Q_OBJECT

public:
    // The answers start as in `start`.
    explicit PrintPuzzlesDialog(const PuzzlePrintRequest& start, QWidget* parent = nullptr);

    // The answers, with the seed of `start`.
    PuzzlePrintRequest Request() const;

    QSpinBox* Count() const { return count_; }
    QComboBox* LevelChoice() const { return level_; }
    QComboBox* PerPageChoice() const { return perPage_; }
    QCheckBox* Solutions() const { return solutions_; }

private:
    PuzzlePrintRequest start_;
    QSpinBox* count_;
    QComboBox* level_;
    QComboBox* perPage_;
    QCheckBox* solutions_;
};
