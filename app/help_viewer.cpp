#include "app/help_viewer.h"

#include "app/program_language.h"
#include "app/window_placement.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QShortcut>
#include <QStringList>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr char kHelpFileName[] = "KADREL.HLP";
constexpr char kContentsAnchor[] = "contents";

}  // namespace

QString HelpFilePath()
{
    return HelpFilePath(QCoreApplication::applicationDirPath(), ProgramLanguage());
}

QString HelpFilePath(const QString& programFolder, const QString& language)
{
    const QDir folder(programFolder);
    // The help of the language's country first ("pt_BR"), then of the
    // language alone ("pt").
    QStringList names;
    if (!language.isEmpty())
        names << language;
    if (const int country = language.indexOf(QLatin1Char('_')); country > 0)
        names << language.left(country);
    for (const QString& name : names) {
        const QString translated = folder.filePath(QStringLiteral("help/") + name + QLatin1Char('/') +
                                                   QLatin1String(kHelpFileName));
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return folder.filePath(QLatin1String(kHelpFileName));
}

QString HelpAnchor(int contextNumber)
{
    return QStringLiteral("context-%1").arg(contextNumber);
}

HelpViewer::HelpViewer(QString helpFile, QWidget* parent)
    : QWidget(parent, Qt::Window), helpFile_(std::move(helpFile)), browser_(new QTextBrowser(this))
{
    setWindowTitle(tr("Kadrel Help"));
    setObjectName(QStringLiteral("help"));
    resize(600, 640);

    auto* toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    //: A button of the help window: the page shown before
    back_ = toolBar->addAction(tr("Back"), browser_, &QTextBrowser::backward);
    //: A button of the help window: the page shown after, once Back was pressed
    forward_ = toolBar->addAction(tr("Forward"), browser_, &QTextBrowser::forward);
    //: A button of the help window: the help's table of contents
    contents_ = toolBar->addAction(tr("Contents"), this, &HelpViewer::ShowContents);
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

    // Links to the web leave the help for the desktop's browser.
    browser_->setOpenExternalLinks(true);
    // A caret that the arrows move, so a screen reader reads the text line by line.
    browser_->setTextInteractionFlags(browser_->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(browser_);
}

void HelpViewer::ShowContents()
{
    ShowAnchor(QLatin1String(kContentsAnchor));
}

void HelpViewer::ShowContext(int contextNumber)
{
    ShowAnchor(HelpAnchor(contextNumber));
}

void HelpViewer::ShowAnchor(const QString& anchor)
{
    if (loaded_ || Load()) {
        QUrl url = QUrl::fromLocalFile(helpFile_);
        url.setFragment(anchor);
        browser_->setSource(url, QTextDocument::HtmlResource);
    }
    // Placed the first time only: later it opens where the user left it,
    // at the size they gave it.
    if (!placed_ && parentWidget()) {
        PlaceBesideOwner(*this, *parentWidget()->window());
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

bool HelpViewer::Load()
{
    const QFileInfo info(helpFile_);
    if (!info.exists()) {
        ShowMissingFile(tr("There is no such file."));
        return false;
    }
    QFile file(helpFile_);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        if (info.isDir())
            ShowMissingFile(tr("It is a folder, not a file."));
        else
            //: %1 is the system's reason
            ShowMissingFile(tr("It cannot be read: %1.").arg(file.errorString()));
        return false;
    }
    loaded_ = true;
    return true;
}

void HelpViewer::ShowMissingFile(const QString& reason)
{
    browser_->setHtml(QStringLiteral("<h2>%1</h2><p>%2</p><p><b>%3</b></p><p>%4</p><p>%5</p>")
                          .arg(tr("Help is not available").toHtmlEscaped(),
                               tr("Kadrel looked for its help file here:").toHtmlEscaped(), helpFile_.toHtmlEscaped(),
                               reason.toHtmlEscaped(), tr("Reinstalling Kadrel puts the file back.").toHtmlEscaped()));
}
