#pragma once

#include <fstream>
#include <string>
#include <vector>

// A list of languages, one a line, with # for comments: translations/LANGUAGES
// (every language Kadrel has a .ts for) or translations/COMPLETE (those whose
// translation is finished).
inline std::vector<std::string> ListedLanguages(const std::string& name)
{
    std::vector<std::string> languages;
    std::ifstream list(std::string(KADREL_SOURCE_DIR) + "/translations/" + name);
    for (std::string line; std::getline(list, line);) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            languages.push_back(line);
    }
    return languages;
}

inline std::vector<std::string> CompleteLanguages()
{
    return ListedLanguages("COMPLETE");
}
