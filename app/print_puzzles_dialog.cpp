/*
 * Builds the Print New Puzzles form from a starting request and reads the answers back into one.
 * The level list holds the levels in their enum order, so a list index and a Level convert both
 * ways by a cast. The pages list keeps each choice's puzzles a page as item data, 0 for as few
 * pages as can be.
 */
#include "app/print_puzzles_dialog.h"

#include "app/command_line.h"
#include "app/level_words.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

PrintPuzzlesDialog::PrintPuzzlesDialog(const PuzzlePrintRequest& start, QWidget* parent)
    : QDialog(parent), start_(start)
{
    setWindowTitle(tr("Print New Puzzles"));

    count_ = new QSpinBox(this);
    // A start.count outside 1 to kMostPuzzlesPrinted is clamped by the spin box.
    count_->setRange(1, kMostPuzzlesPrinted);
    count_->setValue(start.count);
    level_ = new QComboBox(this);
    for (int level = 0; level < kLevelCount; ++level)
        level_->addItem(LevelWords::Name(static_cast<Level>(level)));
    level_->setCurrentIndex(static_cast<int>(start.level));
    perPage_ = new QComboBox(this);
    perPage_->addItem(tr("As few pages as can be"), 0);
    perPage_->addItem(tr("1 puzzle a page"), 1);
    for (const int perPage : {2, 4, 6})
        //: A choice in a list: %n is 2, 4 or 6
        perPage_->addItem(tr("%n puzzles a page", nullptr, perPage), perPage);
    // For a start.perPage that is not listed, findData gives -1 and no item is chosen; Request
    // then reads 0 from the empty data.
    perPage_->setCurrentIndex(perPage_->findData(start.perPage));
    solutions_ = new QCheckBox(tr("Print the &solutions on pages after them"), this);
    solutions_->setChecked(start.solutions);

    auto* form = new QFormLayout;
    form->addRow(tr("&Number of puzzles:"), count_);
    form->addRow(tr("&Level:"), level_);
    form->addRow(tr("&Pages:"), perPage_);
    form->addRow(solutions_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Print…"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

PuzzlePrintRequest PrintPuzzlesDialog::Request() const
{
    // Copying start_ first keeps its seed and any field the form does not ask about.
    PuzzlePrintRequest request = start_;
    request.count = count_->value();
    request.level = static_cast<Level>(level_->currentIndex());
    request.perPage = perPage_->currentData().toInt();
    request.solutions = solutions_->isChecked();
    return request;
}
