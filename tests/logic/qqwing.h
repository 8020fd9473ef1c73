#pragma once

// qqwing, the reference generator and rater that made the puzzle book, run
// from a test: its puzzles and its levels beside ours.

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Runs a shell command and gives back what it wrote; ok is false when it
// could not run or did not exit 0.
inline std::string RunQqwingCommand(const std::string& command, bool& ok)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ok = pipe != nullptr;
    if (!pipe)
        return output;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    ok = ::pclose(pipe) == 0;
    return output;
}

inline bool QqwingInstalled()
{
    bool found = false;
    RunQqwingCommand("command -v qqwing >/dev/null", found);
    return found;
}

// Each one-line puzzle in qqwing's output with the level it gave it, in
// lowercase ("expert"): the puzzle line, then "Difficulty: Expert" among
// its --stats lines.
inline std::vector<std::pair<std::string, std::string>> PuzzlesAndQqwingLevels(const std::string& output)
{
    std::vector<std::pair<std::string, std::string>> rated;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() == 81 && line.find_first_not_of(".123456789") == std::string::npos) {
            rated.emplace_back(line, "");
        } else if (line.rfind("Difficulty: ", 0) == 0 && !rated.empty()) {
            std::string level = line.substr(12);
            for (char& letter : level)
                letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            rated.back().second = level;
        }
    }
    return rated;
}
