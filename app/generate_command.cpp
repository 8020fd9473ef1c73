#include "app/generate_command.h"

#include "files/puzzle_text.h"
#include "logic/generator.h"

int PrintNewPuzzles(uint64_t count, Level level, uint64_t seed, std::FILE* out, std::FILE* err,
                    MessageRenderer render)
{
    for (uint64_t i = 0; i < count; ++i) {
        const std::string line = WritePuzzleText(GeneratePuzzle(level, seed + i)) + "\n";
        // A write that fails, as on a full disk, fails the rest too.
        if (std::fputs(line.c_str(), out) == EOF)
            break;
    }
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "kadrel: %s\n", render(KADREL_TEXT("GenerateCommand", "the puzzles could not be written")).c_str());
        return 1;
    }
    return 0;
}
