/*
 * Runs the dialog that picks one puzzle out of a collection. PuzzleListModel holds the puzzles
 * found and rated so far, PuzzleLevelFilter shows those of one level, and the table shows the
 * filter, so a table row must be mapped to the model before it names a puzzle. The model's
 * Progress signals start a short timer that rewrites the heading and progress lines, and each
 * change of rows or of the current row rechecks the Open button. Chosen gives the puzzle's index
 * in the collection, from 0.
 */
#include "app/puzzle_chooser.h"

#include "app/level_words.h"
#include "app/puzzle_level_filter.h"
#include "app/puzzle_list_model.h"
#include "files/puzzle_collection.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Count(std::size_t n)
{
    // Formats the count in the user's locale, digit grouping included.
    return QLocale().toString(static_cast<qulonglong>(n));
}

}  // namespace

PuzzleChooser::PuzzleChooser(PuzzleCollection& collection, const QString& fileName, const PuzzleChoiceStart& start,
                             QWidget* parent)
    : QDialog(parent), collection_(collection), fileName_(fileName), lastChosen_(start.lastChosen)
{
    setWindowTitle(tr("Choose a Puzzle"));
    puzzles_ = new PuzzleListModel(collection, start.selected + 1, this);
    if (start.lastChosen)
        puzzles_->SetLastChosen(static_cast<int>(*start.lastChosen));
    filter_ = new PuzzleLevelFilter(puzzles_, this);

    heading_ = new QLabel(this);
    heading_->setWordWrap(true);

    levelChoice_ = new QComboBox(this);
    // Entry 0 is All levels, so entry n stands for Level n − 1; OnLevelChosen undoes this offset.
    levelChoice_->addItem(tr("All levels"));
    for (int level = 0; level < kLevelCount; ++level)
        levelChoice_->addItem(LevelWords::Name(static_cast<Level>(level)));
    auto* levelLabel = new QLabel(tr("&Level:"), this);
    levelLabel->setBuddy(levelChoice_);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(levelLabel);
    filterRow->addWidget(levelChoice_);
    filterRow->addStretch();

    table_ = new QTableView(this);
    table_->setModel(filter_);
    table_->setAccessibleName(tr("Puzzles"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Rows of one height and columns of set widths: nothing asks every row
    // of a long list for its size.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Six pixels over the font's height give each fixed row some room.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    QHeaderView* columns = table_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(true);
    const int digit = table_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Widths are counted in widths of the digit 0, so they follow the font: at 7 pixels a digit
    // the number column is 63 pixels wide.
    columns->resizeSection(PuzzleListModel::NumberColumn, digit * 9);
    columns->resizeSection(PuzzleListModel::GivensColumn, digit * 7);
    columns->resizeSection(PuzzleListModel::LevelColumn, digit * 16);
    columns->resizeSection(PuzzleListModel::TechniqueColumn, digit * 30);
    // A heading of another language may be longer than the column's contents.
    for (int column = 0; column < columns->count(); ++column)
        columns->resizeSection(column, std::max(columns->sectionSize(column), columns->sectionSizeHint(column)));

    progress_ = new QLabel(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    open_ = buttons->button(QDialogButtonBox::Open);
    open_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addLayout(filterRow);
    layout->addWidget(table_, 1);
    layout->addWidget(progress_);
    layout->addWidget(buttons);
    // About 100 digits wide and 22 rows high to start.
    resize(digit * 100, table_->verticalHeader()->defaultSectionSize() * 22);

    // A double click below the last row gives an invalid index and opens nothing.
    connect(table_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            accept();
    });
    connect(levelChoice_, qOverload<int>(&QComboBox::currentIndexChanged), this, &PuzzleChooser::OnLevelChosen);
    // Ratings come by the thousand a second; the lines follow a few times a second.
    progressDue_ = new QTimer(this);
    progressDue_->setSingleShot(true);
    progressDue_->setInterval(150);
    connect(progressDue_, &QTimer::timeout, this, &PuzzleChooser::ShowProgress);
    // The timer is started only when idle, so a burst of ratings gives one ShowProgress 150 ms
    // after its first signal, not one per rating.
    connect(puzzles_, &PuzzleListModel::Progress, this, [this] {
        if (!progressDue_->isActive())
            progressDue_->start();
    });
    // Rows can appear, vanish or be reordered as puzzles are found and rated; each such change may
    // leave the table with no current row, which UpdateOpenButton puts right.
    connect(filter_, &QAbstractItemModel::rowsInserted, this, &PuzzleChooser::UpdateOpenButton);
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, &PuzzleChooser::UpdateOpenButton);
    connect(filter_, &QAbstractItemModel::layoutChanged, this, &PuzzleChooser::UpdateOpenButton);
    connect(filter_, &QAbstractItemModel::modelReset, this, &PuzzleChooser::UpdateOpenButton);

    // A start.selected past the filter's rows gives an invalid index; UpdateOpenButton below then
    // takes the first row.
    const QModelIndex first = filter_->index(static_cast<int>(start.selected), 0);
    table_->setCurrentIndex(first);
    table_->scrollTo(first, QAbstractItemView::PositionAtCenter);
    table_->setFocus();
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, &PuzzleChooser::UpdateOpenButton);
    ShowProgress();
    UpdateOpenButton();
}

std::optional<std::size_t> PuzzleChooser::Chosen() const
{
    // The table's index belongs to the filter; mapping gives the row in the whole collection, or
    // an invalid index when nothing is current.
    const QModelIndex current = filter_->mapToSource(table_->currentIndex());
    if (!current.isValid())
        return std::nullopt;
    return static_cast<std::size_t>(current.row());
}

void PuzzleChooser::OnLevelChosen(int choice)
{
    // Taken before the filter changes, while the current index still maps.
    const std::optional<std::size_t> kept = Chosen();
    // Choice 0, All levels, clears the filter; choice 3 filters for Level 2.
    filter_->SetLevel(choice <= 0 ? std::nullopt : std::optional<Level>(static_cast<Level>(choice - 1)));
    // The selected puzzle stays selected while the filter lets it show.
    QModelIndex current = kept ? filter_->mapFromSource(puzzles_->index(static_cast<int>(*kept), 0)) : QModelIndex();
    // When the kept puzzle is filtered out, the first row shown takes its place; with no row shown
    // the index stays invalid.
    if (!current.isValid())
        current = filter_->index(0, 0);
    table_->setCurrentIndex(current);
    if (current.isValid())
        table_->scrollTo(current);
    ShowProgress();
    UpdateOpenButton();
}

void PuzzleChooser::ShowProgress()
{
    const std::size_t found = static_cast<std::size_t>(puzzles_->rowCount());
    // While puzzles are still being found the heading gives the count so far; once all are found
    // it adds how many passages could not be read and whether the file was cut short.
    if (!puzzles_->AllFound()) {
        //: %1 is the file's name; %Ln the number of puzzles, which picks the plural form
        heading_->setText(tr("“%1”: %Ln puzzles found so far…", nullptr, static_cast<int>(found)).arg(fileName_));
    } else {
        //: %1 is the file's name; %Ln the number of puzzles, which picks the plural form
        QString heading = tr("“%1” holds %Ln puzzles.", nullptr, static_cast<int>(found)).arg(fileName_);
        if (collection_.Unreadable() == 1) {
            heading += QLatin1Char(' ') + tr("1 passage that could not be read is left out.");
        } else if (collection_.Unreadable() > 1) {
            //: %n is how many passages of the file are left out (2 or more)
            heading += QLatin1Char(' ') + tr("%n passages that could not be read are left out.", nullptr,
                                             collection_.Unreadable());
        }
        if (collection_.Cut())
            heading += QLatin1Char(' ') + tr("The file is too large to read to its end.");
        heading_->setText(heading);
    }
    if (lastChosen_) {
        //: %1 is a puzzle's number in the collection
        const QString last = tr("Last time you chose puzzle %1.").arg(Count(*lastChosen_ + 1));
        heading_->setText(heading_->text() + QLatin1Char('\n') + last);
    }
    const int rated = puzzles_->RatedCount();
    // Rating is done only when every puzzle is found and each found one is rated: 500 rated of 500
    // found while the search goes on still reads 500 of 500 done.
    QString progress = rated < static_cast<int>(found) || !puzzles_->AllFound()
                           //: %1 is how many puzzles are rated so far, %2 how many there are
                           ? tr("Rating: %1 of %2 done.").arg(Count(static_cast<std::size_t>(rated)), Count(found))
                           : tr("Every puzzle is rated.");
    // The level count is added only when a level is chosen; the filter's rowCount is how many of
    // that level are shown.
    if (filter_->FilterLevel())
        //: %Ln is the number of puzzles of the level chosen
        progress += QLatin1Char(' ') + tr("%Ln of this level.", nullptr, filter_->rowCount());
    progress_->setText(progress);
}

void PuzzleChooser::UpdateOpenButton()
{
    // Keeps a current row whenever the filter shows any, so Open is disabled only when the list
    // shown is empty.
    if (!table_->currentIndex().isValid() && filter_->rowCount() > 0)
        table_->setCurrentIndex(filter_->index(0, 0));
    open_->setEnabled(table_->currentIndex().isValid());
}
