#include "app/puzzle_book_place.h"

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QListView>
#include <QSplitter>
#include <QTimer>

namespace {

// Where the side panel's model keeps each place's address.
constexpr int kPlaceUrlRole = Qt::UserRole + 1;
// Room beside the longest name for the item's own margins.
constexpr int kPanelSlack = 8;

}  // namespace

PuzzleBookPlace::PuzzleBookPlace(QFileDialog& dialog, const QString& folder) : dialog_(dialog)
{
    if (folder.isEmpty())
        return;
    url_ = QUrl::fromLocalFile(folder);
    QList<QUrl> places = dialog_.sidebarUrls();
    added_ = !places.contains(url_);
    if (added_) {
        places.append(url_);
        dialog_.setSidebarUrls(places);
    }
    if (auto* panel = dialog_.findChild<QListView*>(QStringLiteral("sidebar")); panel && panel->model()) {
        relabeling_ = QObject::connect(panel->model(), &QAbstractItemModel::dataChanged, &dialog_, [this] { Relabel(); });
        Relabel();
        // Once the dialog is up and laid out.
        QTimer::singleShot(0, &dialog_, [this] { WidenPanel(); });
    }
}

PuzzleBookPlace::~PuzzleBookPlace()
{
    QObject::disconnect(relabeling_);
    if (!added_)
        return;
    QList<QUrl> places = dialog_.sidebarUrls();
    places.removeAll(url_);
    dialog_.setSidebarUrls(places);
}

// Qt's panel starts narrow enough to cut "Puzzle Book" short; it is made
// as wide as its longest name, never narrower than the user left it.
void PuzzleBookPlace::WidenPanel()
{
    auto* panel = dialog_.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog_.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!panel || !splitter || splitter->indexOf(panel) != 0)
        return;
    QList<int> sizes = splitter->sizes();
    const int needed = panel->sizeHintForColumn(0) + 2 * panel->frameWidth() + kPanelSlack;
    if (sizes.size() < 2 || sizes[0] >= needed || sizes[1] <= needed - sizes[0])
        return;
    sizes[1] -= needed - sizes[0];
    sizes[0] = needed;
    splitter->setSizes(sizes);
}

void PuzzleBookPlace::Relabel()
{
    auto* panel = dialog_.findChild<QListView*>(QStringLiteral("sidebar"));
    QAbstractItemModel* model = panel ? panel->model() : nullptr;
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex place = model->index(row, 0);
        if (place.data(kPlaceUrlRole).toUrl() == url_ && place.data(Qt::DisplayRole).toString() != Label())
            model->setData(place, Label(), Qt::DisplayRole);
    }
}
