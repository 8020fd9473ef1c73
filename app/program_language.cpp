/*
 * Chooses this run's language and installs its translations. ProgramLanguage lists the kadrel_*.qm
 * files in TranslationsFolder and lets PickLanguage match them against the system's user interface
 * languages. ProgramTranslations then loads Kadrel's file and Qt's qtbase file for that language,
 * and on destruction removes whichever of them it installed.
 */
#include "app/program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

constexpr char kPrefix[] = "kadrel_";
constexpr char kSuffix[] = ".qm";

bool SpeaksEnglish(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

}  // namespace

QString PickLanguage(const QStringList& preferred, const QStringList& available)
{
    for (const QString& name : preferred) {
        const QLocale wanted(name);
        // An English or C preference ahead of every translated one stops the search, so English
        // wins over a language listed after it.
        if (SpeaksEnglish(wanted))
            return QString();
        QString sameScript;
        for (const QString& language : available) {
            const QLocale offered(language);
            if (offered.language() != wanted.language() || offered.script() != wanted.script())
                continue;
            // An exact match returns at once; the first same-script match is kept in case none
            // follows: wanting pt-BR with pt_PT then pt_BR available gives pt_BR, with pt_PT alone
            // gives pt_PT.
            if (offered.territory() == wanted.territory())
                return language;
            if (sameScript.isEmpty())
                sameScript = language;
        }
        if (!sameScript.isEmpty())
            return sameScript;
    }
    return QString();
}

QString TranslationsFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    // The folder beside the program is tried before the installed one.
    for (const QString& relative : {QStringLiteral("translations"), QStringLiteral("../../share/kadrel/translations")}) {
        const QFileInfo folder(program.filePath(relative));
        if (folder.isDir())
            return folder.canonicalFilePath();
    }
    return QString();
}

QStringList AvailableLanguages(const QString& folder)
{
    QStringList languages;
    if (folder.isEmpty())
        return languages;
    const QString prefix = QLatin1String(kPrefix);
    const QString suffix = QLatin1String(kSuffix);
    for (const QString& file : QDir(folder).entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files, QDir::Name))
        languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    return languages;
}

QString ProgramLanguage()
{
    return PickLanguage(QLocale::system().uiLanguages(), AvailableLanguages(TranslationsFolder()));
}

ProgramTranslations::ProgramTranslations(const QString& language, const QString& folder)
{
    if (language.isEmpty() || folder.isEmpty())
        return;
    const QString file = QDir(folder).filePath(QLatin1String(kPrefix) + language + QLatin1String(kSuffix));
    if (!QFileInfo(file).isFile())
        return;  // Qt's words alone would make a window of two languages
    // A translation not begun yet holds no text, which QTranslator refuses
    // to load; the language is still this run's, for Qt's dialogs and help.
    loaded_ = true;
    // Installed only when loaded; the flag tells the destructor whether to remove it.
    kadrelInstalled_ = kadrel_.load(file) && QCoreApplication::installTranslator(&kadrel_);
    qtLoaded_ = qt_.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(&qt_);
}

ProgramTranslations::~ProgramTranslations()
{
    if (qtLoaded_)
        QCoreApplication::removeTranslator(&qt_);
    if (kadrelInstalled_)
        QCoreApplication::removeTranslator(&kadrel_);
}
