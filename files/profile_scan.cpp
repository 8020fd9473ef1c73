#include "files/profile_scan.h"

#include "files/profile_lines.h"

#include <cstdint>
#include <vector>

void ScanProfile(std::string_view text, ProfileScan& scan)
{
    const std::size_t start =
        text.substr(0, profile_lines::kByteOrderMark.size()) == profile_lines::kByteOrderMark
            ? profile_lines::kByteOrderMark.size()
            : 0;
    std::vector<char> seen(static_cast<std::size_t>(scan.SectionCount()), 0);
    int section = ProfileScan::kUnwanted;  // the one whose keys are read, if any
    std::uint64_t keysTaken = 0;           // of that section
    std::size_t headers = 0;
    profile_lines::LineScanner lines(text, start);
    for (profile_lines::Line at; lines.Next(at);) {
        const profile_lines::LineKind line =
            profile_lines::Classify(std::string_view(text.data() + at.begin, at.end - at.begin));
        if (line.kind == profile_lines::LineKind::Header) {
            section = scan.WhichSection(line.name);
            // A later header of the same name starts a section no read finds.
            if (section != ProfileScan::kUnwanted && seen[static_cast<std::size_t>(section)])
                section = ProfileScan::kUnwanted;
            if (section != ProfileScan::kUnwanted) {
                seen[static_cast<std::size_t>(section)] = 1;
                scan.FoundSection(section, headers);
            }
            keysTaken = 0;
            ++headers;
        } else if (line.kind == profile_lines::LineKind::Key && section != ProfileScan::kUnwanted) {
            const int key = scan.WhichKey(section, line.name);
            if (key == ProfileScan::kUnwanted || (keysTaken >> key & 1u) != 0)
                continue;
            keysTaken |= std::uint64_t{1} << key;
            const std::size_t value = at.begin + line.valueBegin;
            scan.FoundKey(section, key,
                          profile_lines::ValueAfterEquals(std::string_view(text.data() + value, at.end - value)));
        }
    }
}
