/*
 * Encodes a board and its undo history into the recovery copy's body, frames it with a text
 * header, and reads such a file back. RecoveryCopyEncoder::Update builds the head with EncodeHead,
 * and only when the history's revision has moved does SyncHistory encode snapshots again, from the
 * first one that differs. The body is then head, snapshot count, history bytes and Opens.
 * FrameRecoveryCopy puts the header line with version, length and CRC-32 in front;
 * ReadRecoveryCopy checks that header, and ReadBody then walks the same order with a BodyReader,
 * rebuilding each snapshot from the one before.
 */
#include "files/recovery_copy.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::string_view kMagic = "Kadrel recovery copy ";
// The header line is short; a line longer than this is not one.
constexpr std::size_t kMaxHeaderBytes = 96;
// An empty square with every candidate: what the first snapshot is told against.
constexpr uint16_t kEmptySquare = 0x1FF << 5;
// Mode bytes above this are refused by ReadModeAndModified before they are cast to BoardMode.
constexpr uint32_t kMaxModeValue = 3;

// ---- CRC-32 (the polynomial of zip and PNG) ----------------------------------

struct CrcTable {
    std::array<uint32_t, 256> entries{};
    constexpr CrcTable()
    {
        // Builds the byte-at-a-time lookup table at compile time: each entry is what one byte
        // leaves after eight shift-and-xor steps.
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
    }
};
constexpr CrcTable kCrcTable{};

uint32_t Crc32(std::string_view bytes)
{
    // Starts with all bits set and inverts at the end, as the standard CRC-32 does.
    uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes)
        c = kCrcTable.entries[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// ---- Writing -----------------------------------------------------------------

void PutU8(std::string& out, uint32_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
}

// Little-endian throughout, low byte first, which is how BodyReader::Take puts values back
// together.
void PutU16(std::string& out, uint32_t value)
{
    PutU8(out, value);
    PutU8(out, value >> 8);
}

void PutU32(std::string& out, uint64_t value)
{
    PutU16(out, static_cast<uint32_t>(value & 0xFFFF));
    PutU16(out, static_cast<uint32_t>((value >> 16) & 0xFFFF));
}

// A 4-byte length and then the raw bytes with no terminator, the form BodyReader::Text reads.
void PutText(std::string& out, const std::string& text)
{
    PutU32(out, text.size());
    out += text;
}

bool SameSnapshot(const Snapshot& a, const Snapshot& b)
{
    // Compares the fields PutSnapshot writes; SyncHistory keeps an encoded entry only while this
    // holds.
    return a.squares == b.squares && a.mode == b.mode && a.modified == b.modified;
}

void PutSnapshot(std::string& out, const std::array<uint16_t, 81>& before, const Snapshot& snapshot)
{
    PutU8(out, static_cast<uint32_t>(snapshot.mode));
    PutU8(out, static_cast<uint32_t>(snapshot.modified != 0));
    // The count byte is reserved first and filled in after the loop, once it is known. At most 81
    // squares can change, so it fits one byte. Example: two changed squares take 3 + 2×3 = 9
    // bytes.
    const std::size_t countAt = out.size();
    PutU8(out, 0);
    uint32_t changed = 0;
    for (uint32_t i = 0; i < 81; ++i)
        if (snapshot.squares[i] != before[i]) {
            PutU8(out, i);
            PutU16(out, snapshot.squares[i]);
            ++changed;
        }
    out[countAt] = static_cast<char>(changed);
}

std::array<uint16_t, 81> EmptySquares()
{
    // The base the first snapshot is encoded against in PutSnapshot and decoded against in
    // ReadBody.
    std::array<uint16_t, 81> squares;
    squares.fill(kEmptySquare);
    return squares;
}

// ---- Reading -----------------------------------------------------------------

// Takes values off the front of the body; once a read runs past its end,
// every later one fails too.
class BodyReader {
public:
    explicit BodyReader(std::string_view bytes) : rest_(bytes) {}

    bool U8(uint32_t& value) { return Take(1, value); }
    bool U16(uint32_t& value) { return Take(2, value); }
    bool U32(uint32_t& value) { return Take(4, value); }
    bool Text(std::string& text)
    {
        uint32_t length = 0;
        // A length asking for more bytes than remain fails the reader, so a damaged length never
        // makes it allocate beyond the body.
        if (!U32(length) || length > rest_.size())
            return ok_ = false;
        text.assign(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return true;
    }
    std::size_t Left() const { return rest_.size(); }

private:
    bool Take(std::size_t size, uint32_t& value)
    {
        // Once ok_ is false, every later take fails without looking at the bytes.
        if (!ok_ || rest_.size() < size)
            return ok_ = false;
        value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= static_cast<uint32_t>(static_cast<unsigned char>(rest_[i])) << (8 * i);
        rest_.remove_prefix(size);
        return true;
    }

    std::string_view rest_;
    bool ok_ = true;
};

// Digit 0-9, the given flag and nine candidates: 14 bits.
bool ValidSquare(uint32_t value)
{
    // Refuses any bit above the fourteen and a low nibble above 9. Example: a low nibble of 10 is
    // refused even though it fits in four bits.
    return value < (1u << 14) && (value & 0xF) <= 9;
}

bool ReadSquare(BodyReader& in, uint16_t& square)
{
    uint32_t value = 0;
    if (!in.U16(value) || !ValidSquare(value))
        return false;
    square = static_cast<uint16_t>(value);
    return true;
}

bool ReadModeAndModified(BodyReader& in, uint32_t& mode, uint32_t& modified)
{
    return in.U8(mode) && mode <= kMaxModeValue && in.U8(modified) && modified <= 1;
}

bool ReadSnapshot(BodyReader& in, const std::array<uint16_t, 81>& before, Snapshot& snapshot)
{
    uint32_t mode = 0, modified = 0, changed = 0;
    if (!ReadModeAndModified(in, mode, modified) || !in.U8(changed) || changed > 81)
        return false;
    // Starts from a copy of the squares before and overwrites only the listed ones, so each
    // snapshot needs the previous one rebuilt first.
    snapshot.squares = before;
    snapshot.mode = static_cast<int32_t>(mode);
    snapshot.modified = static_cast<int32_t>(modified);
    // Set to -1 so that index 0 passes the order check as a first entry.
    int64_t last = -1;
    for (uint32_t n = 0; n < changed; ++n) {
        uint32_t index = 0;
        // In order and each once, as the writer puts them.
        if (!in.U8(index) || index >= 81 || static_cast<int64_t>(index) <= last)
            return false;
        last = index;
        if (!ReadSquare(in, snapshot.squares[index]))
            return false;
    }
    return true;
}

bool ReadBody(std::string_view body, BoardImage& image)
{
    // Reads in the order EncodeHead and Update write: head, then snapshots, then Opens. Any value
    // out of range refuses the whole body.
    BodyReader in(body);
    uint32_t mode = 0, modified = 0;
    if (!ReadModeAndModified(in, mode, modified) || !in.U32(image.time))
        return false;
    image.mode = static_cast<BoardMode>(mode);
    image.modified = modified != 0;
    for (uint16_t& square : image.squares)
        if (!ReadSquare(in, square))
            return false;
    if (!in.Text(image.fileName))
        return false;

    uint32_t count = 0;
    // Each snapshot takes at least three bytes: no count may ask for more
    // room than the body has.
    if (!in.U32(count) || count > in.Left() / 3 || count > kMaxRecoverySnapshots)
        return false;
    image.history.resize(count);
    std::array<uint16_t, 81> before = EmptySquares();
    for (Snapshot& snapshot : image.history) {
        if (!ReadSnapshot(in, before, snapshot))
            return false;
        before = snapshot.squares;
    }

    // Each Open takes at least eight bytes (its size and its name's length), so its count is
    // bounded the same way as the snapshots'.
    if (!in.U32(count) || count > in.Left() / 8)
        return false;
    image.opens.resize(count);
    // Starts at 1, so the first Open must cover at least one snapshot. Equal sizes in a row pass;
    // a smaller size than the one before is refused.
    std::size_t lastSize = 1;
    for (UndoHistory::Open& open : image.opens) {
        uint32_t size = 0;
        // Each Open had some history to undo past, no more than there is,
        // and they come in the order they were made.
        if (!in.U32(size) || size < lastSize || size > image.history.size() || !in.Text(open.fileNameBefore))
            return false;
        open.size = size;
        lastSize = size;
    }
    // Bytes left over after the Opens count as damage.
    return in.Left() == 0;
}

// Digits only, at most maxDigits of them, and at least one.
bool ParseDecimal(std::string_view text, std::size_t maxDigits, uint64_t& value)
{
    // maxDigits bounds the value: ten digits stay below 10^10, far below the limit of uint64_t.
    if (text.empty() || text.size() > maxDigits)
        return false;
    value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(ch - '0');
    }
    return true;
}

bool ParseHex32(std::string_view text, uint32_t& value)
{
    // Takes exactly eight lowercase hex digits, the form %08x writes in FrameRecoveryCopy;
    // uppercase letters are refused.
    if (text.size() != 8)
        return false;
    value = 0;
    for (const char ch : text) {
        uint32_t digit = 0;
        if (ch >= '0' && ch <= '9')
            digit = static_cast<uint32_t>(ch - '0');
        else if (ch >= 'a' && ch <= 'f')
            digit = static_cast<uint32_t>(ch - 'a' + 10);
        else
            return false;
        value = value << 4 | digit;
    }
    return true;
}

// The next word of the header, up to a space or its end.
std::string_view NextWord(std::string_view& line)
{
    // Example: "1 42 0a1b2c3d" gives "1" and leaves "42 0a1b2c3d". With no space, the whole rest
    // is taken and line is left empty, which ReadRecoveryCopy requires after the checksum. Two
    // spaces in a row give an empty word, which the parsers refuse.
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    return word;
}

}  // namespace

// ---- RecoveryCopyEncoder -----------------------------------------------------

void RecoveryCopyEncoder::EncodeHead(const Board& board, std::string& head) const
{
    head.clear();
    PutU8(head, static_cast<uint32_t>(board.GetMode()));
    PutU8(head, board.IsModified() ? 1 : 0);
    PutU32(head, board.GetTime());
    // Squares go box by box, with b outer and k inner, in the same order ReadBody fills
    // image.squares.
    for (int b = 0; b < 9; ++b)
        for (int k = 0; k < 9; ++k)
            PutU16(head, Snapshot::Pack(board.GetCell(b, k)));
    PutText(head, board.GetFileName());
}

bool RecoveryCopyEncoder::Update(const Board& board, uint32_t timeStepMs)
{
    EncodeHead(board, scratch_);
    const UndoHistory& history = board.History();
    // Skips the write only when the history revision is unchanged and the new head differs from
    // the old at most in its time, within the same step. Example: with timeStepMs 1000, a stored
    // 12345 and a board time of 12900 both give step 12, so false is returned; at 13001 the step
    // is 13 and the body is rebuilt.
    if (!fresh_ && history.Revision() == historyRevision_ && scratch_.size() == head_.size()) {
        // The time is bytes 2-5; the rest must match byte for byte.
        constexpr std::size_t kTimeAt = 2, kTimeEnd = 6;
        // A step of 0 would divide by zero, so it is raised to 1.
        const uint32_t step = std::max<uint32_t>(timeStepMs, 1);
        uint32_t before = 0;
        // Rebuilds the stored time from its four little-endian bytes, highest byte first.
        for (std::size_t i = kTimeEnd; i-- > kTimeAt;)
            before = before << 8 | static_cast<unsigned char>(head_[i]);
        const bool sameOutsideTime = scratch_.compare(0, kTimeAt, head_, 0, kTimeAt) == 0 &&
                                     scratch_.compare(kTimeEnd, std::string::npos, head_, kTimeEnd) == 0;
        if (sameOutsideTime && before / step == board.GetTime() / step)
            return false;
    }
    // The swap leaves the old head's buffer in scratch_ to be reused by the next EncodeHead.
    head_.swap(scratch_);
    if (fresh_ || history.Revision() != historyRevision_)
        SyncHistory(history);
    fresh_ = false;

    body_.clear();
    // The body is head, snapshot count, snapshot encodings and then the Opens' own count and
    // entries.
    body_.reserve(head_.size() + 4 + history_.size() + opens_.size());
    body_ += head_;
    PutU32(body_, snapshots_.size());
    body_ += history_;
    body_ += opens_;
    return true;
}

// History only grows and shrinks at its newest end, so the snapshots kept
// from last time agree with the board's up to some point; from there on
// they are encoded again.
void RecoveryCopyEncoder::SyncHistory(const UndoHistory& history)
{
    const std::size_t size = history.Size();
    const std::size_t limit = std::min(size, snapshots_.size());
    std::size_t same = 0;
    // Counts how many leading snapshots still match. Example: with 10 encoded and the board now
    // holding 12, of which the first 8 still match, entries 8 to 11 are encoded anew.
    while (same < limit && SameSnapshot(snapshots_[same], history.FromOldest(same)))
        ++same;
    snapshots_.resize(same);
    entryEnds_.resize(same);
    // Cuts the encoding back to where the last matching entry ends, which entryEnds_ records, so
    // history_ never has to be parsed.
    history_.resize(same == 0 ? 0 : entryEnds_.back());
    const std::array<uint16_t, 81> empty = EmptySquares();
    for (std::size_t i = same; i < size; ++i) {
        const Snapshot& snapshot = history.FromOldest(i);
        // The first entry is encoded against an empty board and each later one against the
        // snapshot before it, as ReadBody decodes them.
        PutSnapshot(history_, i == 0 ? empty : snapshots_.back().squares, snapshot);
        snapshots_.push_back(snapshot);
        entryEnds_.push_back(history_.size());
    }

    // The Opens are encoded again whole on each sync.
    opens_.clear();
    PutU32(opens_, history.Opens().size());
    for (const UndoHistory::Open& open : history.Opens()) {
        PutU32(opens_, open.size);
        PutText(opens_, open.fileNameBefore);
    }
    historyRevision_ = history.Revision();
}

void RecoveryCopyEncoder::Forget()
{
    // head_ and opens_ stay, but fresh_ makes the next Update skip its comparison and call
    // SyncHistory, which rebuilds both.
    fresh_ = true;
    snapshots_.clear();
    entryEnds_.clear();
    history_.clear();
}

// ---- The file ----------------------------------------------------------------

std::string FrameRecoveryCopy(std::string_view body)
{
    char header[kMaxHeaderBytes];
    // snprintf cuts the line at kMaxHeaderBytes rather than writing past it. The reader looks for
    // the newline only within that many bytes.
    std::snprintf(header, sizeof header, "%.*s%d %zu %08x\n", static_cast<int>(kMagic.size()), kMagic.data(),
                  kRecoveryCopyVersion, body.size(), static_cast<unsigned>(Crc32(body)));
    std::string file = header;
    file.append(body);
    return file;
}

RecoveryCopyReading ReadRecoveryCopy(std::string_view bytes)
{
    using Outcome = RecoveryCopyReading::Outcome;
    RecoveryCopyReading reading;
    // A first line with no newline within kMaxHeaderBytes is not a header.
    const std::size_t lineEnd = bytes.substr(0, kMaxHeaderBytes).find('\n');
    if (lineEnd == std::string_view::npos) {
        // What there is may be the start of a header that was cut off.
        const std::string_view start = bytes.substr(0, kMagic.size());
        // Example: a file holding only the first ten bytes of the magic is CutOff; a file of 200
        // bytes without a newline is Damaged.
        reading.outcome = bytes.size() < kMaxHeaderBytes && kMagic.substr(0, start.size()) == start
                              ? Outcome::CutOff
                              : Outcome::Damaged;
        return reading;
    }
    std::string_view line = bytes.substr(0, lineEnd);
    const std::string_view body = bytes.substr(lineEnd + 1);
    // A wrong magic leaves the outcome at its default, Damaged.
    if (line.substr(0, kMagic.size()) != kMagic)
        return reading;
    line.remove_prefix(kMagic.size());

    uint64_t version = 0, length = 0;
    uint32_t checksum = 0;
    if (!ParseDecimal(NextWord(line), 9, version) || version == 0)
        return reading;
    // Newer is decided before the rest of the header is parsed, so a later format may change the
    // fields that follow the version.
    if (version > static_cast<uint64_t>(kRecoveryCopyVersion)) {
        reading.outcome = Outcome::Newer;
        return reading;
    }
    if (!ParseDecimal(NextWord(line), 10, length) || !ParseHex32(NextWord(line), checksum) || !line.empty())
        return reading;
    // A body shorter than stated is CutOff; a longer one is Damaged.
    if (body.size() < length) {
        reading.outcome = Outcome::CutOff;
        return reading;
    }
    if (body.size() > length || Crc32(body) != checksum || !ReadBody(body, reading.image)) {
        // ReadBody may have filled part of the image before failing. Resetting it means only a
        // complete reading is ever given back.
        reading.image = BoardImage();
        return reading;
    }
    reading.outcome = Outcome::Read;
    return reading;
}
