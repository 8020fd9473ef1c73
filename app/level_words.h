#pragma once

#include "logic/rating.h"

#include <QCoreApplication>
#include <QString>

// The words a person reads for a level: "Simple", "Easy", "Intermediate",
// "Expert", ready for translation; the command line keeps its own keys.
class LevelWords {
    Q_DECLARE_TR_FUNCTIONS(LevelWords)

public:
    static QString Name(Level level);
};
