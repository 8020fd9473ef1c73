// The translation files as translators hand them in: every .ts well formed
// with its placeholders kept, and each language of translations/COMPLETE
// finished in its .ts and its desktop .po, German's words reaching the
// program where they are asked for.

#include "app/program_language.h"
#include "tests/app/translation_lists.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One message of a .ts file as read: its context, source text, whether it is plural, the type
// attribute of its translation and every form.
struct TsMessage {
    std::string context;
    QString source;
    bool numerus = false;
    QString type;                 // "unfinished", "obsolete", "vanished" or empty
    std::vector<QString> forms;   // the translation, or its plural forms
};

struct TsFile {
    QString error;  // empty when the file is well formed
    QString language;
    std::vector<TsMessage> messages;
};

// Reads translations/kadrel_<language>.ts from the source tree with a streaming reader, keeping
// state across start elements: each name element sets the context for the messages after it, each
// message element starts a fresh TsMessage, and its source is read before the translation element
// copies it into the list.
TsFile ReadTs(const std::string& language)
{
    TsFile ts;
    QFile file(QString::fromStdString(std::string(KADREL_SOURCE_DIR) + "/translations/kadrel_" + language + ".ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    std::string context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (name == QLatin1String("message")) {
            message = TsMessage();
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message's forms come in numerusform children after the copy is made, so
            // they are appended to the last stored message instead.
            if (!message.numerus)
                message.forms.push_back(xml.readElementText());
            // The message is copied here, so anything read after its translation element does not
            // reach this copy.
            ts.messages.push_back(message);
        } else if (name == QLatin1String("numerusform") && !ts.messages.empty()) {
            ts.messages.back().forms.push_back(xml.readElementText());
        }
    }
    // A parse error ends the loop at atEnd and is reported with its line, making the file count as
    // ill formed.
    if (xml.hasError())
        ts.error = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    return ts;
}

// The placeholders of a text, sorted: %1 .. %99 (also %L1), and %n, %d, %s.
// A plural form may leave %n out, as "one minute" does.
std::vector<QString> Placeholders(const QString& text, bool withCount)
{
    // Matches %1 to %99 with an optional L, %n or %Ln, and %d or %s.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)|%[ds]"));
    std::vector<QString> found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) {
        // The L is dropped so %L1 and %1 compare equal; for example "%L2 of %1, %n left" gives %1,
        // %2, %n after sorting.
        QString one = match.next().captured(0).remove(QLatin1Char('L'));
        // Without the count, %n is left out of both source and translation, so a plural form may
        // omit it.
        if (withCount || one != QLatin1String("%n"))
            found.push_back(one);
    }
    // Sorting lets a translation reorder its placeholders; only which ones appear and how often
    // must match.
    std::sort(found.begin(), found.end());
    return found;
}

std::string Join(const std::vector<QString>& items)
{
    // Each item is followed by a space, so a failure shows the placeholders readably.
    std::string joined;
    for (const QString& item : items)
        joined += item.toStdString() + " ";
    return joined;
}

class EveryTsFile : public testing::TestWithParam<std::string> {};

TEST_P(EveryTsFile, IsWellFormedAndItsTranslationsKeepTheirPlaceholders)
{
    const TsFile ts = ReadTs(GetParam());
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    // The language attribute must start with the first two letters of the file's language, so
    // "pt_BR" needs one starting "pt".
    EXPECT_TRUE(ts.language.startsWith(QString::fromStdString(GetParam()).left(2))) << ts.language.toStdString();
    // More than 300 messages, so a truncated or nearly empty file fails.
    EXPECT_GT(ts.messages.size(), 300u);
    for (const TsMessage& message : ts.messages) {
        for (const QString& form : message.forms) {
            if (form.isEmpty())
                continue;  // not translated yet
            SCOPED_TRACE(message.context + ": " + message.source.toStdString());
            // Plural messages are compared without %n, others with it.
            EXPECT_EQ(Join(Placeholders(form, !message.numerus)), Join(Placeholders(message.source, !message.numerus)))
                << form.toStdString();
        }
    }
}

// Every language listed in LANGUAGES gets this check, finished or not.
INSTANTIATE_TEST_SUITE_P(Languages, EveryTsFile, testing::ValuesIn(ListedLanguages("LANGUAGES")),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

class CompleteLanguage : public testing::TestWithParam<std::string> {};

TEST_P(CompleteLanguage, HasNoUnfinishedAndNoObsoleteMessage)
{
    const TsFile ts = ReadTs(GetParam());
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    for (const TsMessage& message : ts.messages) {
        SCOPED_TRACE(message.context + ": " + message.source.toStdString());
        // Any type attribute, unfinished, obsolete or vanished, fails a complete language.
        EXPECT_TRUE(message.type.isEmpty()) << message.type.toStdString();
        // A message must have at least one form, and none of them empty.
        EXPECT_FALSE(message.forms.empty());
        for (const QString& form : message.forms)
            EXPECT_FALSE(form.isEmpty());
    }
}

TEST_P(CompleteLanguage, HasTheDesktopFilesTranslatedWhole)
{
    const QString po = QStringLiteral(KADREL_SOURCE_DIR "/desktop/po/%1.po").arg(QString::fromStdString(GetParam()));
    ASSERT_TRUE(QFile::exists(po));
    QFile linguas(QStringLiteral(KADREL_SOURCE_DIR "/desktop/po/LINGUAS"));
    ASSERT_TRUE(linguas.open(QIODevice::ReadOnly));
    // LINGUAS must list the language on a line of its own.
    EXPECT_TRUE(QString::fromUtf8(linguas.readAll()).split(QLatin1Char('\n')).contains(QString::fromStdString(GetParam())));

    QProcess msgfmt;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL=C keeps msgfmt's report in English, so the words "untranslated" and "fuzzy" can be
    // searched for.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    msgfmt.setProcessEnvironment(environment);
    // --check validates the file, --statistics writes its counts to standard error, and -o
    // /dev/null throws the compiled catalogue away.
    msgfmt.start(QStringLiteral("msgfmt"), {QStringLiteral("--check"), QStringLiteral("--statistics"),
                                            QStringLiteral("-o"), QStringLiteral("/dev/null"), po});
    // Waits up to 30 seconds; a run that does not finish fails the test.
    ASSERT_TRUE(msgfmt.waitForFinished(30000));
    const std::string report = QString::fromUtf8(msgfmt.readAllStandardError()).trimmed().toStdString();
    EXPECT_EQ(msgfmt.exitCode(), 0) << report;
    EXPECT_EQ(report.find("untranslated"), std::string::npos) << report;
    EXPECT_EQ(report.find("fuzzy"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(Languages, CompleteLanguage, testing::ValuesIn(CompleteLanguages()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
// CompleteLanguages may be empty, leaving this suite with no instances; this keeps gtest from
// reporting that as an error.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CompleteLanguage);

bool GermanIsComplete()
{
    const std::vector<std::string> complete = CompleteLanguages();
    return std::find(complete.begin(), complete.end(), "de") != complete.end();
}

TEST(GermanTest, TheSavePromptIsGerman)
{
    if (!GermanIsComplete())
        GTEST_SKIP() << "German is not in translations/COMPLETE yet";
    const char* prompt = "Shall I save this board first";
    // The translations stay loaded while this object lives, so the translate call below sees
    // German.
    const ProgramTranslations translations(QStringLiteral("de"));
    const QString german = QCoreApplication::translate("QtShell", prompt);
    EXPECT_FALSE(german.isEmpty());
    // An untranslated text comes back as its source, which this rules out.
    EXPECT_NE(german.toStdString(), prompt);
}

std::string Help(const char* language)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES are removed so they cannot override the language chosen by LANGUAGE.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANGUAGE"), QLatin1String(language));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KADREL_PROGRAM), {QStringLiteral("--help")});
    // A run that times out or exits with an error gives empty text, which the callers assert
    // against.
    if (!program.waitForFinished(30000) || program.exitCode() != 0)
        return std::string();
    return program.readAllStandardOutput().toStdString();
}

// Columns a terminal gives the text: two for the wide letters of Chinese,
// Japanese and Korean, one for any other.
int TerminalColumns(const QString& line)
{
    int columns = 0;
    // toUcs4 counts each code point once, even one stored as two UTF-16 units.
    for (const char32_t letter : line.toUcs4()) {
        // A letter in any of these ranges takes two columns; for example, two Latin letters and
        // one letter from the 0xAC00 range count as 4.
        const bool wide = (letter >= 0x1100 && letter <= 0x115F) || (letter >= 0x2E80 && letter <= 0xA4CF) ||
                          (letter >= 0xAC00 && letter <= 0xD7A3) || (letter >= 0xF900 && letter <= 0xFAFF) ||
                          (letter >= 0xFE30 && letter <= 0xFE4F) || (letter >= 0xFF00 && letter <= 0xFF60) ||
                          (letter >= 0xFFE0 && letter <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// --help is read in a terminal of 80 columns, so no line wraps there.
TEST_P(CompleteLanguage, HelpOnTheCommandLineFitsEightyColumns)
{
    const std::string help = Help(GetParam().c_str());
    ASSERT_FALSE(help.empty());
    for (const QString& line : QString::fromStdString(help).split(QLatin1Char('\n'))) {
        SCOPED_TRACE(line.toStdString());
        // At most 79 columns leaves the 80th free.
        EXPECT_LE(TerminalColumns(line), 79);
    }
}

TEST(GermanTest, HelpOnTheCommandLineIsGerman)
{
    if (!GermanIsComplete())
        GTEST_SKIP() << "German is not in translations/COMPLETE yet";
    const std::string english = Help("en");
    const std::string german = Help("de");
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(german.empty());
    // The German help must differ from the English, so a fallback to English fails.
    EXPECT_NE(german, english);
}

}  // namespace
