#include "files/grid_rows.h"

#include <algorithm>
#include <cstdint>

// The lines are read as a path through states. Going forwards gives, for
// every line, the states that the lines before it may lead to; going back
// keeps those from which the rest of the block still reads as whole
// grids. A last walk forwards then takes every line's only way on, or
// finds the first line that may be read in two ways.
//
// A line that may be a row (MaybeRow) stands as a rule only where a rule
// must stand: between bands when the other band edge has a rule too, and
// before the first row or after the last when the other end has one too.

namespace {

enum Rule : std::uint8_t { kNone, kDrawn, kMaybe };  // no rule, a rule, a line that may have been a row

struct State {
    int rows = 0;  // of the current grid; 0 before the block's first row
    bool labelled = false;
    Rule band = kNone;     // after row 3 of the current grid
    bool band2 = false;    // a rule after row 6
    Rule before = kNone;   // before the block's first row
    Rule after = kNone;    // after the last row so far

    std::uint16_t Index() const
    {
        return static_cast<std::uint16_t>(((((rows * 2 + labelled) * 3 + band) * 2 + band2) * 3 + before) * 3 + after);
    }

    static State At(std::uint16_t index)
    {
        State state;
        state.after = static_cast<Rule>(index % 3);
        index /= 3;
        state.before = static_cast<Rule>(index % 3);
        index /= 3;
        state.band2 = index % 2;
        index /= 2;
        state.band = static_cast<Rule>(index % 3);
        index /= 3;
        state.labelled = index % 2;
        state.rows = index / 2;
        return state;
    }
};

constexpr int kNoState = -1;

int AsRow(State state, int label)
{
    if (state.rows == 0 || state.rows == 9) {
        if (label > 1)
            return kNoState;
        state.rows = 1;
        state.labelled = label == 1;
        state.band = kNone;
        state.band2 = false;
        state.after = kNone;
        return state.Index();
    }
    if (label == 0 ? state.labelled : !state.labelled || label != state.rows + 1)
        return kNoState;
    if (state.rows == 6 && state.band == kMaybe && !state.band2)
        return kNoState;
    ++state.rows;
    if (state.rows > 6)
        state.band = kNone;
    state.band2 = false;
    state.after = kNone;
    return state.Index();
}

int AsRule(State state, Rule rule)
{
    if (rule == kMaybe && state.rows % 3 != 0)
        return kNoState;
    switch (state.rows) {
    case 0:
        state.before = std::max(state.before, rule);
        break;
    case 3:
        state.band = std::max(state.band, rule);
        break;
    case 6:
        if (rule == kMaybe && state.band == kNone)
            return kNoState;
        state.band2 = true;
        break;
    case 9:
        state.after = std::max(state.after, rule);
        break;
    default:
        break;
    }
    return state.Index();
}

bool CanEnd(std::uint16_t index)
{
    const State state = State::At(index);
    if (state.rows == 0)
        return true;
    return state.rows == 9 && !(state.before == kMaybe && state.after == kNone) &&
           !(state.after == kMaybe && state.before == kNone);
}

// The states a line may lead to from one state: as a row, and otherwise.
struct Ways {
    int asRow = kNoState;
    int asOther = kNoState;
};

Ways WaysOn(std::uint16_t index, const GridLine& line)
{
    const State state = State::At(index);
    Ways ways;
    switch (line.kind) {
    case GridLine::Kind::Row:
        ways.asRow = AsRow(state, line.label);
        if (line.header && state.rows == 0)
            ways.asOther = index;
        break;
    case GridLine::Kind::Rule:
        ways.asOther = AsRule(state, kDrawn);
        break;
    case GridLine::Kind::MaybeRow:
        ways.asRow = AsRow(state, 0);
        ways.asOther = AsRule(state, kMaybe);
        break;
    case GridLine::Kind::Gap:
        ways.asOther = state.rows % 3 == 0 ? AsRule(state, kDrawn) : kNoState;
        break;
    }
    return ways;
}

// A few states at most, in practice: a plain list does.
using States = std::vector<std::uint16_t>;

void Add(States& states, int state)
{
    if (state != kNoState && std::find(states.begin(), states.end(), state) == states.end())
        states.push_back(static_cast<std::uint16_t>(state));
}

bool Has(const States& states, int state)
{
    return state != kNoState && std::find(states.begin(), states.end(), state) != states.end();
}

States Step(const States& from, const GridLine& line)
{
    States to;
    for (std::uint16_t state : from) {
        const Ways ways = WaysOn(state, line);
        Add(to, ways.asRow);
        Add(to, ways.asOther);
    }
    return to;
}

GridReading Unclear(int line)
{
    GridReading reading;
    reading.outcome = GridReading::Outcome::Unclear;
    reading.unclearLine = line;
    return reading;
}

}  // namespace

GridReading ReadGridLines(const std::vector<GridLine>& lines)
{
    const std::size_t n = lines.size();
    // Nine or more lines that may be rows, with no row between them, may be
    // read as a whole grid more or less: no need to walk them to see it.
    for (std::size_t i = 0, maybes = 0, first = 0; i < n; ++i) {
        if (lines[i].kind == GridLine::Kind::Row) {
            maybes = 0;
        } else if (lines[i].kind == GridLine::Kind::MaybeRow) {
            first = maybes == 0 ? i : first;
            if (++maybes == 9)
                return Unclear(static_cast<int>(first));
        }
    }
    std::vector<States> reach(n + 1);
    reach[0].push_back(State().Index());
    for (std::size_t i = 0; i < n; ++i)
        reach[i + 1] = Step(reach[i], lines[i]);

    // canFinish[i]: the states before line i that lead to a whole reading.
    std::vector<States> canFinish(n + 1);
    for (std::uint16_t state : reach[n])
        if (CanEnd(state))
            canFinish[n].push_back(state);
    for (std::size_t i = n; i-- > 0;)
        for (std::uint16_t state : reach[i]) {
            const Ways ways = WaysOn(state, lines[i]);
            if (Has(canFinish[i + 1], ways.asRow) || Has(canFinish[i + 1], ways.asOther))
                canFinish[i].push_back(state);
        }
    GridReading reading;
    if (canFinish[0].empty())
        return reading;

    std::uint16_t state = canFinish[0].front();
    for (std::size_t i = 0; i < n;) {
        if (lines[i].kind == GridLine::Kind::Row) {
            // A row, or a header that may be the first row instead.
            const Ways ways = WaysOn(state, lines[i]);
            const bool asRow = Has(canFinish[i + 1], ways.asRow);
            const bool asOther = Has(canFinish[i + 1], ways.asOther);
            if (asRow && asOther)
                return Unclear(static_cast<int>(i));
            if (asRow)
                reading.rows.push_back(static_cast<int>(i));
            state = static_cast<std::uint16_t>(asRow ? ways.asRow : ways.asOther);
            ++i;
            continue;
        }
        // The lines up to the next row: however they are read, they must
        // leave the same state behind, and so the same rows (fewer than nine
        // cannot differ by a whole grid and still end alike).
        std::size_t end = i;
        while (end < n && lines[end].kind != GridLine::Kind::Row)
            ++end;
        std::vector<States> runReach{States{state}};
        for (std::size_t k = i; k < end; ++k)
            runReach.push_back(Step(runReach.back(), lines[k]));
        States last;
        for (std::uint16_t candidate : runReach.back())
            if (Has(canFinish[end], candidate))
                last.push_back(candidate);
        if (last.size() != 1) {
            std::size_t first = i;
            while (first < end && lines[first].kind != GridLine::Kind::MaybeRow)
                ++first;
            return Unclear(static_cast<int>(first < end ? first : i));
        }
        // Back from the end state, one way through the run.
        std::vector<int> runRows;
        for (std::size_t k = end, at = last.front(); k-- > i;) {
            for (std::uint16_t from : runReach[k - i]) {
                const Ways ways = WaysOn(from, lines[k]);
                if (ways.asRow == static_cast<int>(at) || ways.asOther == static_cast<int>(at)) {
                    if (ways.asRow == static_cast<int>(at))
                        runRows.push_back(static_cast<int>(k));
                    at = from;
                    break;
                }
            }
        }
        reading.rows.insert(reading.rows.end(), runRows.rbegin(), runRows.rend());
        state = last.front();
        i = end;
    }
    reading.outcome = GridReading::Outcome::Read;
    return reading;
}
