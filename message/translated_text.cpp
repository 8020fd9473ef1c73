/*
 * Turns a Message into display text. A message with no source comes back verbatim. Otherwise each
 * argument is rendered to a string, and the pattern found by context, source and count has its
 * placeholders filled with those strings.
 */
#include "message/translated_text.h"

#include <QCoreApplication>
#include <QLocale>

QString TranslatedText(const Message& message)
{
    if (!message.Source())
        return QString::fromStdString(message.VerbatimText());
    QLocale locale;
    // Group separators are switched off, so 12345 is written 12345 and not 12,345.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    std::vector<std::string> values;
    values.reserve(message.Arguments().size());
    for (const Message::Argument& argument : message.Arguments()) {
        switch (argument.kind) {
        case Message::Argument::Kind::Text:
            values.push_back(argument.text);
            break;
        case Message::Argument::Kind::Number: {
            const QString number = locale.toString(static_cast<qulonglong>(argument.magnitude));
            // The magnitude is formatted as unsigned and the locale's negative sign is put in
            // front, so a negative argument of magnitude 7 reads as that sign followed by 7.
            values.push_back(((argument.negative ? locale.negativeSign() : QString()) + number).toStdString());
            break;
        }
        case Message::Argument::Kind::Message:
            values.push_back(TranslatedText(*argument.message).toStdString());
            break;
        }
    }
    // Qt puts in %n itself, as the plural form it picked asks.
    const QString pattern =
        QCoreApplication::translate(message.Context(), message.Source(), nullptr, message.CountValue());
    return QString::fromStdString(FillPlaceholders(pattern.toStdString(), values));
}
