/*
 * Checks how the program picks a translation from the user's preferred locales, that the build's
 * translation folder offers and loads every language, that Qt's own dialog words follow the loaded
 * language, and that a translated message puts its values where the translation puts their
 * markers. PickLanguage is driven from a table of cases against the fixed list of ten languages.
 * ProgramTranslations is used as a scoped object: its translations apply while it lives and are
 * gone once it is destroyed. TableTranslator serves translations from a hash, so TranslatedText
 * can be checked with no .qm file.
 */
#include "app/program_language.h"

#include "message/message.h"
#include "message/translated_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// AvailableLanguages is compared to this list with EXPECT_EQ, which checks order as well as
// contents, so the folder's languages must come back in exactly this order.
const QStringList kTen = {"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"};

// One row of the table: a label for SCOPED_TRACE, the preferred locale names in order of
// preference, and the language code expected, where an empty string means no translation is
// picked.
struct PickCase {
    const char* name;
    QStringList preferred;
    QString expected;
};

TEST(PickLanguageTest, TakesTheFirstPreferredLanguageThatHasATranslation)
{
    const std::vector<PickCase> cases = {
        {"German of Germany", {"de-DE", "en-US"}, "de"},
        {"German of Austria takes German", {"de-AT"}, "de"},
        {"Brazilian Portuguese", {"pt-BR"}, "pt_BR"},
        {"Portuguese of Portugal takes Brazil's, the only Portuguese", {"pt-PT"}, "pt_BR"},
        {"Simplified Chinese", {"zh-Hans-CN"}, "zh_CN"},
        {"Traditional Chinese is another script", {"zh-Hant-TW"}, ""},
        {"an untranslated language gives way to the next", {"sv-SE", "fr-FR"}, "fr"},
        {"English first ends the search", {"en-GB", "de-DE"}, ""},
        {"the C locale is English", {"C"}, ""},
        {"no language at all", {}, ""},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are compared as std::string so that a failure prints readable text.
        EXPECT_EQ(PickLanguage(c.preferred, kTen).toStdString(), c.expected.toStdString());
    }
    // With an empty list of available languages, even a preferred German finds nothing.
    EXPECT_EQ(PickLanguage({"de-DE"}, {}).toStdString(), "") << "nothing to pick from";
}

// The build puts every translation beside the test program, as the program
// finds them once installed.
TEST(ProgramTranslationsTest, TheBuildHasEveryLanguageAndLoadsIt)
{
    const QString folder = TranslationsFolder();
    // ASSERT rather than EXPECT: with no folder, the loads below would say nothing useful.
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(AvailableLanguages(folder), kTen);
    for (const QString& language : kTen) {
        SCOPED_TRACE(language.toStdString());
        // Each ProgramTranslations is destroyed at the end of its iteration, so only one language
        // is loaded at a time.
        const ProgramTranslations translations(language, folder);
        EXPECT_TRUE(translations.Loaded());
    }
    EXPECT_FALSE(ProgramTranslations(QString(), folder).Loaded()) << "English needs none";
    EXPECT_FALSE(ProgramTranslations("sv", folder).Loaded());
}

// Qt's own words, as its message boxes' buttons say them, come in the same
// language, and go when the translations do.
TEST(ProgramTranslationsTest, QtsOwnDialogsSpeakTheLanguageToo)
{
    // The lambda looks the text up on each call, so it reflects whatever translators are installed
    // at that moment.
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(); };
    {
        const ProgramTranslations translations("de", TranslationsFolder());
        EXPECT_EQ(yes(), "&Ja");
    }
    // The block's ProgramTranslations has been destroyed here, so the lookup falls back to the
    // source text.
    EXPECT_EQ(yes(), "&Yes");
    {
        const ProgramTranslations translations("sv", TranslationsFolder());
        EXPECT_EQ(yes(), "&Yes") << "no Swedish of Qt's without Kadrel's";
    }
}

// A translator of a few texts, as a .qm would give them.
class TableTranslator : public QTranslator {
public:
    // Keys have the form "context|source", built the same way in translate().
    explicit TableTranslator(QHash<QString, QString> table) : table_(std::move(table)) {}
    // A QTranslator with no file loaded counts as empty, so this one reports that it holds
    // translations.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        const QString key = QLatin1String(context) + QLatin1Char('|') + QLatin1String(source);
        // An empty QString means "not translated", so Qt falls back to the next translator or to
        // the source text.
        if (!table_.contains(key))
            return QString();
        QString text = table_.value(key);
        // A non-negative n marks a counted text, and %n is replaced here: with n of 80, "Zeile %1:
        // %n Felder" becomes "Zeile %1: 80 Felder", and TranslatedText then fills %1.
        return n >= 0 ? text.replace(QLatin1String("%n"), QString::number(n)) : text;
    }

private:
    QHash<QString, QString> table_;
};

TEST(TranslatedTextTest, PutsTheValuesIntoTheTranslationInItsOwnOrder)
{
    const Message inner = KADREL_TEXT("Test", "the inner words");
    // The second value itself contains "%1"; the expectations check that it is put in as it is and
    // is not substituted again.
    const Message message = KADREL_TEXT("Test", "%1 of %2 in %3").Arg(7).Arg("a path %1").Arg(inner);
    const Message counted = KADREL_TEXT_N("Test", "%n squares on line %1").Arg(4).Count(80);
    EXPECT_EQ(TranslatedText(message).toStdString(), "7 of a path %1 in the inner words") << "no translation";

    // The translation moves %3 to the front and %1 to the end, so the values must follow their
    // markers, not their order in the source.
    TableTranslator translator({{"Test|%1 of %2 in %3", "in %3: %2 (%1)"},
                                {"Test|the inner words", "die inneren Worte"},
                                {"Test|%n squares on line %1", "Zeile %1: %n Felder"}});
    // The translator is removed again at the end, so later tests see untranslated texts; only
    // EXPECTs come before the removal, so it always runs.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(TranslatedText(message).toStdString(), "in die inneren Worte: a path %1 (7)");
    EXPECT_EQ(TranslatedText(counted).toStdString(), "Zeile 4: 80 Felder");
    // A verbatim message is never looked up, so the installed translator leaves it as it is.
    EXPECT_EQ(TranslatedText(Message::Verbatim("as it is")).toStdString(), "as it is");
    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
