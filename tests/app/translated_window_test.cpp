// The main window at its smallest in each finished language, and in a
// pseudo-language whose every text is 40 % longer: no text of the tool bar,
// menu bar, status bar or About box is wider than its place.

#include "app/about_dialog.h"
#include "app/main_menu_bar.h"
#include "app/main_status_bar.h"
#include "app/main_tool_bar.h"
#include "app/main_window.h"
#include "app/program_language.h"
#include "app/puzzle_chooser.h"
#include "app/status_part.h"
#include "files/puzzle_collection.h"
#include "tests/app/translation_lists.h"
#include "view/board_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every text 40 % longer, as German or Russian words often are: the source
// with 'x's after it, its placeholders kept.
class LengtheningTranslator : public QTranslator {
public:
    // Reports that it holds translations although no file is loaded into it.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int n) const override
    {
        QString text = QString::fromUtf8(source);
        // %n is filled in before the length is taken, so the count's digits add to the
        // lengthening.
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        // Integer division rounds down: "Setup" gets 2 x's, a 10-letter text 4, and a text under 3
        // letters none.
        return text + QString(static_cast<int>(text.size() * 2 / 5), QLatin1Char('x'));
    }
};

// The status bar's words in each mode: the mode on the left, what the mouse
// does on the right.
struct StatusTexts {
    const char* left;
    const char* right;
};
// The clock mode has no fixed left text; the test shows 59:59 in its place.
const StatusTexts kModes[] = {
    {"Setup", "Left-click to select, Right-click to remove"},
    {nullptr, "Left-click to select, Right-click to toggle"},  // the clock
    {"Paused", "Press Play to Continue"},
    {"Complete", "Press setup to setup a new board"},
};

// Status texts are looked up in the GameState context, so the pseudo translator lengthens them
// too.
QString GameText(const char* source)
{
    return QCoreApplication::translate("GameState", source);
}

class TranslatedWindowTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        // "pseudo" loads no language files: the lengthening translator answers the translate
        // calls.
        if (GetParam() == "pseudo") {
            pseudo_ = std::make_unique<LengtheningTranslator>();
            QCoreApplication::installTranslator(pseudo_.get());
        } else {
            translations_ = std::make_unique<ProgramTranslations>(QString::fromStdString(GetParam()));
            // An ASSERT in SetUp skips the test body, so a language whose files fail to load fails
            // here rather than being checked in English.
            ASSERT_TRUE(translations_->Loaded());
        }
        window_ = std::make_unique<MainWindow>();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // Lets the window settle at its shown size before it is shrunk.
        QCoreApplication::processEvents();
        window_->resize(1, 1);  // as small as it lets itself be, once its frame is known
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the pseudo translator is still installed, and the
        // translator is removed before its unique_ptr frees it.
        window_.reset();
        if (pseudo_)
            QCoreApplication::removeTranslator(pseudo_.get());
    }

    std::unique_ptr<ProgramTranslations> translations_;
    std::unique_ptr<LengtheningTranslator> pseudo_;
    std::unique_ptr<MainWindow> window_;
};

TEST_P(TranslatedWindowTest, EveryToolBarLabelFitsItsButtonAndEveryButtonIsShown)
{
    MainToolBar* toolBar = window_->ToolBar();
    int buttons = 0;
    for (QAction* action : toolBar->actions()) {
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        // Separators and actions without a QToolButton are skipped; the rest must count six.
        if (!button || action->isSeparator())
            continue;
        ++buttons;
        SCOPED_TRACE(action->iconText().toStdString());
        EXPECT_TRUE(button->isVisible()) << "moved out of sight, behind More buttons";
        // The button must lie wholly inside the tool bar.
        EXPECT_TRUE(toolBar->rect().contains(button->geometry()));
        // The label's width in the button's own font may use all but 2 pixels of the button.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(action->iconText()), button->width() - 2);
        // A label may shrink its font to fit, but not below kSmallestLabelScale of the tool bar's
        // font, less 0.01 for rounding.
        EXPECT_GE(button->font().pointSizeF(),
                  toolBar->font().pointSizeF() * MainToolBar::kSmallestLabelScale - 0.01);
    }
    EXPECT_EQ(buttons, 6);
    EXPECT_LE(window_->frameGeometry().width(), 400) << "the window keeps its narrowest width in every language";
}

// English words fit the narrowest window in the desktop's own tool-button
// font: the labels keep it.
TEST(EnglishToolBar, KeepsTheDesktopsFontAtTheNarrowestWindow)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(1, 1);
    QCoreApplication::processEvents();
    ASSERT_LE(window.frameGeometry().width(), 400);
    for (QAction* action : window.ToolBar()->actions())
        if (QWidget* button = window.ToolBar()->widgetForAction(action); button && !action->isSeparator()) {
            SCOPED_TRACE(action->iconText().toStdString());
            // WA_SetFont is set only when a font was given to the button itself, so its absence
            // means no English label was shrunk.
            EXPECT_FALSE(button->testAttribute(Qt::WA_SetFont));
        }
}

TEST_P(TranslatedWindowTest, EveryMenuTitleIsShownInTheMenuBar)
{
    QMenuBar* menuBar = window_->MenuBar();
    for (QAction* action : menuBar->actions()) {
        SCOPED_TRACE(action->text().toStdString());
        const QRect place = menuBar->actionGeometry(action);
        // Each title needs a non-empty place lying wholly within the menu bar.
        EXPECT_FALSE(place.isEmpty());
        EXPECT_TRUE(menuBar->rect().contains(place));
    }
}

// A text too long for its line wraps into more, and the bar grows for them.
TEST_P(TranslatedWindowTest, TheStatusTextsOfEveryModeAreShownWhole)
{
    auto* statusBar = window_->findChild<MainStatusBar*>();
    for (const StatusTexts& mode : kModes) {
        SCOPED_TRACE(mode.right);
        // Part 0 shows the mode or the clock, part 1 the mouse hint.
        statusBar->Part(0)->SetText(mode.left ? GameText(mode.left) : QStringLiteral("59:59"));
        statusBar->Part(1)->SetText(GameText(mode.right));
        QCoreApplication::processEvents();
        for (int index = 0; index < 2; ++index) {
            const StatusPart* part = statusBar->Part(index);
            // The shown text must be the whole text, with nothing elided.
            EXPECT_EQ(part->ShownText().toStdString(), part->Text().toStdString());
            // The height the text needs at the part's width must fit the part's height, so every
            // wrapped line is visible.
            EXPECT_LE(part->HeightForWidth(part->width()), part->height());
            EXPECT_TRUE(statusBar->rect().contains(part->geometry()));
        }
        // The status bar must still reach the window's bottom row, and the board above it must
        // keep some height.
        EXPECT_EQ(statusBar->geometry().bottom(), window_->height() - 1);
        EXPECT_GT(window_->GetBoardWindow()->height(), 0);
    }
}

TEST_P(TranslatedWindowTest, EveryLineOfTheAboutBoxIsShownWhole)
{
    AboutDialog about(false, 0, window_.get());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;  // the icon
        SCOPED_TRACE(label->text().toStdString());
        const QRect room = label->contentsRect();
        // Wrapping labels are measured with word wrap, so their width is bounded by the room;
        // others must fit on their own lines.
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect needed =
            label->fontMetrics().boundingRect(room, Qt::AlignHCenter | Qt::AlignTop | wrap, label->text());
        // The text laid out in the label's contents rectangle must fit it both in height and in
        // width.
        EXPECT_LE(needed.height(), room.height());
        EXPECT_LE(needed.width(), room.width());
    }
}

TEST_P(TranslatedWindowTest, EveryHeadingOfACollectionsChooserIsShownWhole)
{
    // Two puzzles of 81 characters each, one per line, to fill the chooser's table.
    PuzzleCollection collection(std::string(
        "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........\n"
        "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....\n"));
    PuzzleChooser chooser(collection, QStringLiteral("two.sdm"), PuzzleChoiceStart{}, window_.get());
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    const QHeaderView* columns = chooser.Table()->horizontalHeader();
    const QAbstractItemModel* model = chooser.Table()->model();
    for (int column = 0; column < columns->count(); ++column) {
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(heading.toStdString());
        // Each heading's width in the header's font must fit its column's section.
        EXPECT_LE(columns->fontMetrics().horizontalAdvance(heading), columns->sectionSize(column));
    }
}

std::vector<std::string> Languages()
{
    std::vector<std::string> languages = CompleteLanguages();
    // The pseudo-language runs first, before every language listed as complete.
    languages.insert(languages.begin(), "pseudo");
    return languages;
}

// Each language code becomes the instance's name suffix.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, testing::ValuesIn(Languages()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
