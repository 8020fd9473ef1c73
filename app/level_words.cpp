#include "app/level_words.h"

QString LevelWords::Name(Level level)
{
    switch (level) {
    case Level::Simple:
        return tr("Simple");
    case Level::Easy:
        return tr("Easy");
    case Level::Intermediate:
        return tr("Intermediate");
    case Level::Expert:
        return tr("Expert");
    }
    return QString();
}
