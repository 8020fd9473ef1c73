#pragma once

#include "files/profile_lines.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Reading many keys of a profile at once, in one pass over its text, for a
// reader that knows which sections and keys it wants: the values found are
// those ReadString finds (the first of two equal sections, and the first of
// two equal keys in it, count), whole, before any cut to 127 characters.
class ProfileScan {
public:
    static constexpr int kUnwanted = -1;

    virtual ~ProfileScan() = default;

    // How many sections are wanted; WhichSection answers below it.
    virtual int SectionCount() const = 0;
    // Which wanted section a header names, or kUnwanted.
    virtual int WhichSection(std::string_view name) const = 0;
    // Which wanted key of that section a key line names, below 64, or
    // kUnwanted.
    virtual int WhichKey(int section, std::string_view name) const = 0;

    // The first header of a wanted section, and where it stands among all
    // the text's headers (the first being 0).
    virtual void FoundSection(int section, std::size_t position) = 0;
    // A wanted key's value.
    virtual void FoundKey(int section, int key, std::string_view value) = 0;
};

// Runs the scan over a profile's text.
void ScanProfile(std::string_view text, ProfileScan& scan);

// The same pass for a scan of a known type: when that is a final class,
// its calls are direct and may be inlined, which a reader that takes a
// whole board file this way gains from on every line.
template <class Scan>
void ScanProfileAs(std::string_view text, Scan& scan)
{
    const std::size_t start =
        text.substr(0, profile_lines::kByteOrderMark.size()) == profile_lines::kByteOrderMark
            ? profile_lines::kByteOrderMark.size()
            : 0;
    // Which wanted sections were seen; a board's fit on the stack.
    char local[128] = {};
    std::vector<char> large;
    char* seen = local;
    if (const int count = scan.SectionCount(); count > static_cast<int>(sizeof local)) {
        large.assign(static_cast<std::size_t>(count), 0);
        seen = large.data();
    }
    int section = ProfileScan::kUnwanted;  // the one whose keys are read, if any
    std::uint64_t keysTaken = 0;           // of that section
    std::size_t headers = 0;
    profile_lines::LineScanner lines(text, start);
    for (profile_lines::Line at; lines.Next(at);) {
        const profile_lines::LineKind line = profile_lines::Classify(at);
        switch (line.kind) {
        case profile_lines::LineKind::Header:
            section = scan.WhichSection(line.name);
            if (section != ProfileScan::kUnwanted) {
                // A later header of the same name starts a section no read finds.
                if (seen[section]) {
                    section = ProfileScan::kUnwanted;
                } else {
                    seen[section] = 1;
                    scan.FoundSection(section, headers);
                }
            }
            keysTaken = 0;
            ++headers;
            break;
        case profile_lines::LineKind::Key: {
            if (section == ProfileScan::kUnwanted)
                break;
            const int key = scan.WhichKey(section, line.name);
            if (key == ProfileScan::kUnwanted)
                break;
            const std::uint64_t bit = std::uint64_t{1} << key;
            if ((keysTaken & bit) != 0)
                break;
            keysTaken |= bit;
            scan.FoundKey(section, key, profile_lines::ValueAfterEquals(line.rest));
            break;
        }
        case profile_lines::LineKind::Other:
            break;
        }
    }
}
