/*
 * Holds a profile text as blocks, each a header line and the lines up to the next header, keeping
 * each line's text and its own end so Text gives back the input unchanged until Set edits it. The
 * constructor fills blocks_ and sections_ once. Find and HasSection go through FindBlock, which
 * caches the last name asked for, and Set replaces or inserts single lines and keeps sections_ and
 * that cache in step. Block 0 never has a header, so 0 also means no such section.
 */
#include "files/profile_document.h"

#include "files/profile_entry_check.h"
#include "files/profile_lines.h"

#include <algorithm>

namespace {

using profile_lines::EqualNoCase;
using profile_lines::kByteOrderMark;
using profile_lines::Trimmed;

std::string Lowered(std::string_view text)
{
    std::string lower(text);
    for (char& ch : lower)
        ch = profile_lines::Lower(ch);
    return lower;
}

std::string KeyLine(std::string_view key, std::string_view value)
{
    std::string text;
    text.reserve(key.size() + 1 + value.size());
    text.append(key).append(1, '=').append(value);
    return text;
}

}  // namespace

ProfileDocument::ProfileDocument(std::string_view text)
{
    // Editors that add a mark would otherwise hide the first header.
    byteOrderMark_ = text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    // Starting past the mark keeps it out of the first line's text; Text writes it back from
    // byteOrderMark_.
    profile_lines::LineScanner lines(text, byteOrderMark_ ? kByteOrderMark.size() : 0);
    bool endSeen = false;
    for (profile_lines::Line at; lines.Next(at);) {
        LineEnd end = LineEnd::None;
        // A line that stops at the text's end has no end; otherwise a CR is part of a CR LF pair
        // when at.next is two past it, e.g. "a" then CR LF gives end 1 and next 3.
        if (at.end != text.size())
            end = text[at.end] == '\n' ? LineEnd::Lf : at.next == at.end + 2 ? LineEnd::CrLf : LineEnd::Cr;
        if (!endSeen && end != LineEnd::None) {
            lineEnd_ = end;
            endSeen = true;
        }
        std::string line(text.substr(at.begin, at.end - at.begin));

        // blocks_.size() before the push is the new block's index; a repeated header still gets a
        // block of its own, but sections_ keeps the first.
        if (const auto name = profile_lines::HeaderName(line)) {
            AddSectionIndex(*name, blocks_.size());
            Block block;
            block.hasHeader = true;
            block.header.text = std::move(line);
            block.header.end = end;
            blocks_.push_back(std::move(block));
        } else {
            blocks_.back().body.push_back(ParseBodyLine(std::move(line), end));
        }
    }
}

ProfileDocument::Line ProfileDocument::ParseBodyLine(std::string text, LineEnd end)
{
    Line line;
    line.text = std::move(text);
    line.end = end;
    const std::string_view view = line.text;
    const std::optional<std::string_view> key = profile_lines::KeyOf(view);
    if (!key)
        return line;
    line.isKey = true;
    // key is a view into line.text, so its offset is the key's place; held as indices, it stays
    // right after line is moved out.
    line.keyBegin = static_cast<std::size_t>(key->data() - view.data());
    line.keyEnd = line.keyBegin + key->size();
    return line;
}

std::string_view ProfileDocument::ValueOf(const Line& line)
{
    return profile_lines::ValueOf(line.text);
}

void ProfileDocument::AddSectionIndex(std::string_view name, std::size_t block)
{
    sections_.emplace(Lowered(name), block);  // keeps the first of two equal names
}

std::size_t ProfileDocument::FindBlock(std::string_view section) const
{
    // The cache compares spelling exactly, so another case of the same name misses it and goes to
    // the map, which finds the same block.
    if (lastValid_ && section == lastSection_)
        return lastBlock_;
    const auto found = sections_.find(Lowered(section));
    lastSection_.assign(section);
    lastBlock_ = found == sections_.end() ? 0 : found->second;
    lastValid_ = true;
    return lastBlock_;
}

bool ProfileDocument::HasSection(std::string_view section) const
{
    return FindBlock(section) != 0;
}

std::optional<std::string_view> ProfileDocument::Find(std::string_view section, std::string_view key) const
{
    const std::size_t block = FindBlock(section);
    if (block == 0)
        return std::nullopt;
    for (const Line& line : blocks_[block].body)
        if (line.isKey && EqualNoCase(std::string_view(line.text).substr(line.keyBegin, line.keyEnd - line.keyBegin), key))
            return ValueOf(line);
    return std::nullopt;
}

ProfileDocument::Line& ProfileDocument::LastLine()
{
    Block& last = blocks_.back();
    return last.body.empty() ? last.header : last.body.back();
}

bool ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    if (!FindEntryProblem(section, key, value).empty())
        return false;
    std::size_t block = FindBlock(section);
    if (block == 0) {
        // A new section goes at the end, right after the last line.
        if (blocks_.size() > 1 || !blocks_.front().body.empty())
            if (Line& last = LastLine(); last.end == LineEnd::None)
                last.end = lineEnd_;
        Block added;
        added.hasHeader = true;
        added.header.text = "[" + std::string(section) + "]";
        added.header.end = lineEnd_;
        block = blocks_.size();
        blocks_.push_back(std::move(added));
        AddSectionIndex(section, block);
        // FindBlock may have cached 0 for this name from an earlier miss.
        lastValid_ = false;
    }

    std::vector<Line>& body = blocks_[block].body;
    for (Line& line : body) {
        if (!line.isKey)
            continue;
        const std::string_view spelling = std::string_view(line.text).substr(line.keyBegin, line.keyEnd - line.keyBegin);
        if (EqualNoCase(spelling, key)) {
            // A last line without an end stays so: an edit adds no line.
            const LineEnd end = line.end == LineEnd::None ? LineEnd::None : lineEnd_;
            // The file's spelling of the key is kept and the old line's blanks and quotes are
            // dropped: a line Key = 'x' set to y becomes Key=y, ending with lineEnd_ even if it
            // ended otherwise.
            line = ParseBodyLine(KeyLine(spelling, value), end);
            return true;
        }
    }

    // A new key follows the section's last line that is not blank, so the
    // blank lines that part it from the next section stay after it.
    auto at = std::find_if(body.rbegin(), body.rend(), [](const Line& line) { return !Trimmed(line.text).empty(); }).base();
    // base() is one past the last line that is not blank, or begin when all are; a body of a=1 and
    // two blank lines puts the key at index 1.
    Line& before = at == body.begin() ? blocks_[block].header : *(at - 1);
    // Without an end, the line before would run into the new key.
    if (before.end == LineEnd::None)
        before.end = lineEnd_;
    body.insert(at, ParseBodyLine(KeyLine(key, value), lineEnd_));
    return true;
}

const char* ProfileDocument::EndText(LineEnd end)
{
    switch (end) {
    case LineEnd::None: return "";
    case LineEnd::Cr: return "\r";
    case LineEnd::Lf: return "\n";
    case LineEnd::CrLf: return "\r\n";
    }
    return "";
}

std::string ProfileDocument::Text() const
{
    std::size_t size = 0;
    for (const Block& block : blocks_) {
        // Two bytes per line covers the longest end, CR LF, so one reserve suffices.
        size += block.header.text.size() + 2;
        for (const Line& line : block.body)
            size += line.text.size() + 2;
    }
    std::string text;
    text.reserve(kByteOrderMark.size() + size);
    if (byteOrderMark_)
        text.append(kByteOrderMark);
    for (const Block& block : blocks_) {
        if (block.hasHeader)
            text.append(block.header.text).append(EndText(block.header.end));
        for (const Line& line : block.body)
            text.append(line.text).append(EndText(line.end));
    }
    return text;
}
