#include "app/level_words.h"

QString LevelWords::Name(Level level)
{
    switch (level) {
    case Level::Simple:
        //: The levels of a puzzle, easiest first: Simple, Easy, Intermediate, Expert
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
