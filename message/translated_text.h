#pragma once

#include "message/message.h"

#include <QString>

// The message in the language of the translations installed, its values put
// in: numbers written as the locale writes them (without group separators,
// as the English text has them), messages within it translated too. Where
// no translation is installed it reads as EnglishText.
QString TranslatedText(const Message& message);
