#include "app/puzzle_book_place.h"

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QListView>

namespace {

// Where the side panel's model keeps each place's address.
constexpr int kPlaceUrlRole = Qt::UserRole + 1;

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
