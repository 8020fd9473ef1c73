#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QTextBrowser;

// Where the help file is looked for: beside the program's own file, with
// symbolic links resolved, never in the current folder. The help in the
// program's language is help/LANG/KADREL.HLP there (for pt_BR, help/pt_BR
// and then help/pt); where that is missing, the English KADREL.HLP serves.
QString HelpFilePath();
// The same for a language ("de"; empty for English) and a program's folder.
QString HelpFilePath(const QString& programFolder, const QString& language);

// The anchor of a context number in the help file: "context-8" for 8.
QString HelpAnchor(int contextNumber);

// The program's help window: the help file (HTML) in a browser with Back,
// Forward and Contents. It opens at the contents or at the topic of a
// context number, and it is reused for every later help command. It first
// opens beside the main window, and then where the user left it. A help
// file that is missing or unreadable is reported in the window itself,
// naming the path it looked for. The text has a caret for the keys, and
// Escape closes the window.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QString helpFile, QWidget* parent = nullptr);

    // Each brings the window up; the file is read afresh while it has not
    // been read yet.
    void ShowContents();
    void ShowContext(int contextNumber);

    QTextBrowser* Browser() const { return browser_; }
    QAction* BackAction() const { return back_; }
    QAction* ForwardAction() const { return forward_; }
    QAction* ContentsAction() const { return contents_; }
    bool HasFile() const { return loaded_; }

private:
    void ShowAnchor(const QString& anchor);
    bool Load();
    void ShowMissingFile(const QString& reason);

    QString helpFile_;
    QTextBrowser* browser_;
    QAction* back_;
    QAction* forward_;
    QAction* contents_;
    bool loaded_ = false;
    bool placed_ = false;
};
