#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The language Kadrel speaks: the first of the user's languages that it has
// a translation for, or English, the language of its source texts. The
// user's languages are QLocale::system().uiLanguages(), which follow
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order.

// Of the preferred languages, in order ("de-DE", "pt-BR", "en-US"), the one
// to speak: a name out of available ("de", "pt_BR"), or empty for English.
// A language matches a translation of the same language and script, one of
// the same country first (so Portuguese takes pt_BR, Chinese of Taiwan does
// not take zh_CN). English, or the C locale, ends the search: it needs no
// translation.
QString PickLanguage(const QStringList& preferred, const QStringList& available);

// Where the translations are: translations/ beside the program in a build,
// share/kadrel/translations under the prefix once installed. Empty for none.
// Needs the application object.
QString TranslationsFolder();

// The languages that have a kadrel_LANG.qm in folder, as "de", "pt_BR".
QStringList AvailableLanguages(const QString& folder);

// This run's language: empty for English. Needs the application object.
QString ProgramLanguage();

// Kadrel's translation for a language, with Qt's own for the buttons and
// dialogs Qt draws (qtbase_LANG.qm from Qt's translations folder),
// installed into the application for as long as this lives. Nothing for
// English. Needs the application object.
class ProgramTranslations {
public:
    explicit ProgramTranslations(const QString& language, const QString& folder = TranslationsFolder());
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    // Whether Kadrel has a translation for the language, installed unless
    // it holds no text yet.
    bool Loaded() const { return loaded_; }

private:
    QTranslator kadrel_;
    QTranslator qt_;
    bool loaded_ = false;
    bool kadrelInstalled_ = false;
    bool qtLoaded_ = false;
};
