#pragma once

#include <string>

// Folders the program finds from its surroundings, in the file system's own
// encoding. Needs the application object.

// The puzzle book, found from the folder of the program's own file (links
// resolved); empty when it has none.
std::string ProgramPuzzleBook();

// Where Save As starts when nothing better is known: the user's documents
// folder when there is one, else the home folder.
std::string UserDocumentsFolder();

