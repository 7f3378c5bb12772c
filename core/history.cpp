/*
 * Appends finished games to a history file of JSON lines, reads that file back, and follows the
 * game in progress to know its turns. GameLog compares an observed state with the one before; its
 * finish gives a record that HistoryFile::append writes as one line, and costs may follow later on
 * a line naming the game's id. On reading, parseHistory tests the header, lets threads run
 * parseRecord on the record lines, then hands the cost lines to their games. checkRecord decides
 * whether a record that could be read also adds up. Rejections travel between these helpers as a
 * thrown Bad.
 */
#include "history.h"

#include "atomic_file.h"
#include "score_sheet.h"
#include "scoring.h"
#include "strict_json.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <algorithm>
#include <random>
#include <sched.h>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace hexaroll {

using nlohmann::json;
// Written with the keys in a fixed order: the id first, so that a line is known by its start.
using nlohmann::ordered_json;

namespace {

// A history of many thousands of games is a few megabytes; a file far larger is not one the
// game wrote.
constexpr std::size_t kMaxHistoryBytes = 512u * 1024 * 1024;
// The latest part of the file looked through for a game added twice.
constexpr off_t kDuplicateWindow = 64 * 1024;
// The key of the header line; its value is the format version. parseHistory calls a file without
// it Foreign, so changing this text would disown the files written so far.
constexpr const char *kFormatKey = "hexaroll-history";

// Thrown to give up a whole record, cost list or saved log from any depth of the parsing. The
// functions callable from outside catch it and turn it into an empty result, a damage count or a
// log marked incomplete.
struct Bad
{
    std::string why;
};

// Being noreturn, it ends the branch it stands in: code after a failed test may rely on the test
// having passed.
[[noreturn]] void bad(std::string why)
{
    throw Bad{std::move(why)};
}

// A throw as six characters: the digit of a die thrown in it, the letter a..f (face 1..6) of a
// die held through it.
std::string throwText(const HistoryThrow &t)
{
    // Dice 3 5 5 1 6 2 with the second and third held give "3ee162": 'a' + 5 - 1 is 'e'. The dice
    // must be 1..6, or the characters would not be ones parseThrow takes back.
    std::string text(kDice, '?');
    for (int k = 0; k < kDice; ++k) {
        text[k] = t.held[k] ? char('a' + t.dice[k] - 1) : char('0' + t.dice[k]);
    }
    return text;
}

HistoryThrow parseThrow(std::string_view text)
{
    // The length is tested first because the loop below reads six characters without looking for
    // the end.
    if (text.size() != kDice) {
        bad("a throw is not six dice");
    }
    HistoryThrow t;
    for (int k = 0; k < kDice; ++k) {
        const char c = text[k];
        if (c >= '1' && c <= '6') {
            t.dice[k] = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            // The reverse of throwText: 'e' - 'a' + 1 is 5, and the letter itself says that the
            // die was held.
            t.dice[k] = c - 'a' + 1;
            t.held[k] = true;
        } else {
            bad("a die that is not 1..6");
        }
    }
    return t;
}

// Takes the text only if the number fills it: from_chars skips no blanks and takes no plus sign,
// an empty text or one too large for an int comes back as an error, and trailing characters leave
// `end` short of the text's end. Both limits are allowed values.
int parseNumber(std::string_view text, int low, int high, const char *what)
{
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size() || n < low || n > high) {
        bad(std::string("a bad ") + what);
    }
    return n;
}

// Gives one part more than there are separators, keeping empty ones: "a||b" split by '|' is "a",
// "" and "b", and an empty text is one empty part. resume counts on this to find its four fields
// even when some are empty. The parts point into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char by)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// A turn as "seat:throw,throw,...:row:score"; a turn still open as "seat:throws".
std::string turnText(const HistoryTurn &turn, bool open)
{
    // An open turn of seat 2 with one throw reads "2:355162". The separators here and the '|' and
    // ';' of GameLog::save are all different, so that a saved log can be split from the outside
    // in.
    std::string text = std::to_string(turn.seat) + ':';
    for (std::size_t i = 0; i < turn.throws.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += throwText(turn.throws[i]);
    }
    if (!open) {
        text += ':' + std::to_string(turn.row) + ':' + std::to_string(turn.score);
    }
    return text;
}

// Reads what turnText writes, throwing Bad for any other form. `open` must match the value the
// text was written with, since it decides whether two or four parts are expected.
HistoryTurn parseTurn(std::string_view text, bool open)
{
    // The parts between the colons, found without a list of them: a history holds hundreds of
    // thousands of turns.
    std::array<std::string_view, 4> parts;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(':', start);
        // Tested before the part is stored: a fifth part would otherwise be written past the end
        // of the array.
        if (count == parts.size()) {
            bad("a turn of the wrong form");
        }
        parts[count++] = text.substr(start, at == std::string_view::npos ? at : at - start);
        if (at == std::string_view::npos) {
            break;
        }
        start = at + 1;
    }
    if (count != (open ? 2u : 4u)) {
        bad("a turn of the wrong form");
    }
    HistoryTurn turn;
    turn.seat = parseNumber(parts[0], 1, kMaxPlayers, "seat");
    // An empty part means no throws, not one empty throw. It passes here; checkRecord is what
    // refuses a finished turn without a throw.
    if (!parts[1].empty()) {
        const std::string_view throws = parts[1];
        // One throw more than there are commas, so the list is allocated once.
        turn.throws.reserve(std::size_t(std::count(throws.begin(), throws.end(), ',')) + 1);
        for (std::size_t start = 0;;) {
            const std::size_t at = throws.find(',', start);
            turn.throws.push_back(
                parseThrow(throws.substr(start, at == std::string_view::npos ? at : at - start)));
            if (at == std::string_view::npos) {
                break;
            }
            start = at + 1;
        }
    }
    if (!open) {
        // Rows run from 1 to 21 with the bonus row among them. Refusing that one leaves the twenty
        // rows that have a category, which scoreOfThrow and categoryIndexOfRow are later called
        // with.
        turn.row = parseNumber(parts[2], 1, 21, "row");
        if (turn.row == kBonusRow) {
            bad("an entry into the bonus");
        }
        turn.score = parseNumber(parts[3], 0, 50, "score");
    }
    return turn;
}

// The row must be one with a category, as the result of categoryOfRow is dereferenced untested.
// The dice go to places 1..6 of the array, and place 0 stays zero.
int scoreOfThrow(const HistoryThrow &t, int row)
{
    std::array<int, 7> values{};
    for (int k = 0; k < kDice; ++k) {
        values[k + 1] = t.dice[k];
    }
    return ruleScore(faceCounts(values), *categoryOfRow(row));
}

// The winner as EndGame names it: a later seat only with a total greater than every other.
int winnerOfTotals(const std::vector<int> &totals)
{
    // Seats are tried from the last down to the second, and seat 1 is what remains. Totals 80, 95,
    // 90 give seat 2; totals 80, 90, 90 give seat 1, because neither 90 is greater than every
    // other total. checkRecord and GameLog::finish must share this rule, or new records would be
    // refused when read.
    const int n = int(totals.size());
    for (int k = n - 1; k >= 1; --k) {
        bool greatest = true;
        for (int j = 0; j < n; ++j) {
            if (j != k && totals[j] >= totals[k]) {
                greatest = false;
            }
        }
        if (greatest) {
            return k + 1;
        }
    }
    return 1;
}

// For each category, the scores some throw gives (0..50).
const std::array<std::array<bool, 51>, kCategoriesPerPlayer> &possibleScores()
{
    // Built on the first call and then only read. parseRecord runs on several threads at once, and
    // the language guarantees that a local static is initialized by one of them while the others
    // wait.
    static const auto table = [] {
        std::array<std::array<bool, 51>, kCategoriesPerPlayer> t{};
        for (int i = 0; i < kDistinctThrows; ++i) {
            for (int c = 0; c < kCategoriesPerPlayer; ++c) {
                t[c][scoresOfThrow(i)[c]] = true;
            }
        }
        return t;
    }();
    return table;
}

// Everything a record claims must follow from its turns: the scores from the dice, the turn
// order, the throws from the account, the totals and the winner from the scores.
void checkRecord(const GameRecord &r)
{
    // Throws Bad at the first contradiction and returns normally when there is none. The players
    // are checked before the turns, since the turn checks index by seat and compare with the
    // players' scores.
    const int n = int(r.players.size());
    if (n < 1 || n > kMaxPlayers) {
        bad("a game without 1..4 players");
    }
    std::vector<int> totals;
    for (const HistoryPlayer &p : r.players) {
        if (p.level < 0 || p.level > kComputerLevels) {
            bad("an unknown level");
        }
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            // The score is used as an index without a test of its own, so it must be within 0..50
            // already; both readers refuse anything else before they call this.
            if (!possibleScores()[c][std::size_t(p.scores[c])]) {
                bad(std::string("a score no throw gives in ") + categories()[c].caption);
            }
        }
        if (totalOf(p) != p.total) {
            bad("a total that is not the sum of its entries");
        }
        totals.push_back(p.total);
    }
    if (r.winner != winnerOfTotals(totals)) {
        bad("a winner that does not have the highest total");
    }
    // One cost per player: historyCsv looks the costs up by seat.
    if (r.costs && r.costs->size() != r.players.size()) {
        bad("costs for another number of players");
    }
    // A record without turns is valid: finish writes one when its log is incomplete. Its scores,
    // total and winner have been checked by now, and there is nothing more to compare.
    if (r.turns.empty()) {
        return;
    }
    if (int(r.turns.size()) != n * kCategoriesPerPlayer) {
        bad("a game whose turns are not twenty per player");
    }
    // The throws each seat may still use. Throws left over are carried on: a turn that uses one
    // fewer than kThrowsPerTurn leaves that seat one extra for its next turn.
    std::array<int, kMaxPlayers> account;
    account.fill(kThrowsPerTurn);
    std::array<std::array<bool, kCategoriesPerPlayer>, kMaxPlayers> entered{};
    for (std::size_t i = 0; i < r.turns.size(); ++i) {
        const HistoryTurn &turn = r.turns[i];
        // Seats take turns strictly: with three players the turn at index 4 belongs to seat 4 % 3
        // + 1 = 2. This also keeps the seat within the players that exist.
        if (turn.seat != int(i % n) + 1) {
            bad("turns out of order");
        }
        const int seat = turn.seat - 1;
        if (turn.throws.empty()) {
            bad("an entry without a throw");
        }
        for (std::size_t t = 0; t < turn.throws.size(); ++t) {
            // A die can be held only through a second or later throw of the turn, and must show
            // the face it had in the throw before.
            for (int k = 0; k < kDice; ++k) {
                if (turn.throws[t].held[k] &&
                    (t == 0 || turn.throws[t - 1].dice[k] != turn.throws[t].dice[k])) {
                    bad("a held die that changed");
                }
            }
        }
        // The turn's throws are taken off before the allowance for the next turn is added, so that
        // a turn cannot borrow from the one after it.
        account[seat] -= int(turn.throws.size());
        if (account[seat] < 0) {
            bad("more throws than the account holds");
        }
        account[seat] += kThrowsPerTurn;
        // With exactly twenty turns per seat and no category twice, every category is entered
        // once, so no score of the player is left unchecked.
        const int c = categoryIndexOfRow(turn.row);
        if (entered[seat][c]) {
            bad("a category entered twice");
        }
        entered[seat][c] = true;
        // The score is tied at both ends: to the dice of the turn's last throw, and to the entry
        // in the player's list from which the total was checked.
        if (turn.score != scoreOfThrow(turn.throws.back(), turn.row) ||
            turn.score != r.players[seat].scores[c]) {
            bad("an entry whose score is not the dice's");
        }
    }
}

// Costs are kept to the hundredth, 1.2375 as 1.24, so a cost read back may differ slightly from
// the one handed in.
ordered_json costsJson(const std::vector<double> &costs)
{
    ordered_json a = ordered_json::array();
    for (const double c : costs) {
        a.push_back(std::round(c * 100.0) / 100.0);
    }
    return a;
}

// Checks the form and range of the values only. Whether there is one for each player is for
// checkRecord or parseHistory to test, as a cost line does not say how many players its game had.
std::vector<double> parseCosts(const json &a)
{
    if (!a.is_array() || a.size() > kMaxPlayers) {
        bad("costs that are not a list");
    }
    std::vector<double> costs;
    for (const json &c : a) {
        // is_number comes first: get<double> on another type would throw a json exception instead
        // of Bad.
        if (!c.is_number() || !std::isfinite(c.get<double>()) || c.get<double>() < 0 ||
            c.get<double>() > 10000) {
            bad("a cost that is not a number of points");
        }
        costs.push_back(c.get<double>());
    }
    return costs;
}

// Returns a reference into `o`, valid as long as `o` is. A missing key is a Bad that names it.
const json &member(const json &o, const char *key)
{
    const auto it = o.find(key);
    if (it == o.end()) {
        bad(std::string("no ") + key);
    }
    return *it;
}

std::string text(const json &o, const char *key)
{
    const json &v = member(o, key);
    if (!v.is_string()) {
        bad(std::string(key) + " is not a text");
    }
    return v.get<std::string>();
}

// The range is tested on the wide value before it is narrowed: 4294967297 cut down to a 32-bit int
// would be 1 and pass.
int integer(const json &o, const char *key, int low, int high)
{
    const json &v = member(o, key);
    if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high) {
        bad(std::string(key) + " is not a whole number in range");
    }
    return v.get<int>();
}

// write may take fewer bytes than it is given, so the loop goes on with the rest; a signal before
// anything was written is no failure. On false a part of the data may already be in the file,
// which appendLine allows for.
bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

// The file's text from `from` to its end.
bool readTail(int fd, off_t from, off_t size, std::string &out)
{
    // `size` is the offset to stop at, which need not be the end of the file: appendLine also
    // reads the first bytes this way. pread leaves the file position alone. Reading nothing before
    // `size` means that the file has become shorter, and counts as a failure.
    out.resize(std::size_t(size - from));
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + done, out.size() - done, from + off_t(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

// The processors this program may run on (fewer than the machine's when it is bound to some).
std::size_t usableProcessors()
{
    cpu_set_t set;
    // hardware_concurrency may return 0 when the number is not known, so the fallback is at least
    // 1.
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
        return std::size_t(CPU_COUNT(&set));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

// The upper categories are the first kUpperCategories entries of `scores`.
int upperSumOf(const HistoryPlayer &p)
{
    int sum = 0;
    for (int c = 0; c < kUpperCategories; ++c) {
        sum += p.scores[c];
    }
    return sum;
}

int bonusOf(const HistoryPlayer &p)
{
    return upperBonus(upperSumOf(p));
}

// Works from the entries and the bonus they earn, never from p.total, so that checkRecord can hold
// the stored total against it.
int totalOf(const HistoryPlayer &p)
{
    int total = bonusOf(p);
    for (const int s : p.scores) {
        total += s;
    }
    return total;
}

// These words are part of the file format: the readers find a level by comparing with the word of
// each level from 0 to kComputerLevels, so a changed word would make older records unreadable.
// Level 0 is a person, as is any number without a case here.
const char *levelWord(int level)
{
    switch (level) {
    case 1:
        return "easy";
    case 2:
        return "medium";
    case 3:
        return "hard";
    default:
        return "person";
    }
}

// Also compared with the start of a file to tell a header that was cut short from a foreign file,
// so its text must come out the same every time.
std::string historyHeaderLine()
{
    return json{{kFormatKey, kHistoryVersion}}.dump();
}

// The order of the keys and the absence of blanks are what RecordReader expects; after a change
// here alone, reading would still work but fall back to the slower general reader. The id must
// stay first, as appendLine searches for a line starting with it.
std::string formatRecord(const GameRecord &r)
{
    ordered_json players = ordered_json::array();
    for (const HistoryPlayer &p : r.players) {
        players.push_back(ordered_json{{"name", p.name},
                           {"level", levelWord(p.level)},
                           {"scores", p.scores},
                           {"total", p.total}});
    }
    ordered_json turns = ordered_json::array();
    for (const HistoryTurn &t : r.turns) {
        turns.push_back(turnText(t, false));
    }
    ordered_json o = {{"id", r.id},         {"finished", r.finished}, {"utc", r.finishedUtc},
              {"players", players}, {"winner", r.winner},     {"turns", turns}};
    // Without costs the key is left out altogether. They can still arrive later on a line from
    // formatCostLine.
    if (r.costs) {
        o["costs"] = costsJson(*r.costs);
    }
    // Names the player typed are kept as they are; bytes that are not UTF-8 become U+FFFD.
    return o.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// "costsOf" must stay the first key: parseHistory tells a cost line from a record by how the line
// starts.
std::string formatCostLine(const std::string &id, const std::vector<double> &costs)
{
    return ordered_json{{"costsOf", id}, {"costs", costsJson(costs)}}.dump();
}

namespace {

// The reader of a record line in the very shape formatRecord writes: the keys in its order, no
// blanks, texts without escapes, whole numbers as whole numbers. It reads straight into the
// record, without a tree of the line, and gives up (false) at the first thing it does not
// expect; the general reader below then reads the line and decides. So it only ever reads a
// line to what the general reader reads it to, and what it reads is checked the same way.
class RecordReader
{
public:
    explicit RecordReader(std::string_view line) : m_at(line.data()), m_end(line.data() + line.size())
    {
    }

    // `r` must be a fresh record, since players and turns are appended to it. After false it is
    // half filled and has to be thrown away. The limits here must match those of the general
    // reader, or the two would disagree about the same line.
    bool read(GameRecord &r)
    {
        if (!literal("{\"id\":") || !string(r.id) || r.id.empty() || r.id.size() > 64 ||
            !literal(",\"finished\":") || !string(r.finished) || !literal(",\"utc\":") ||
            !integer(r.finishedUtc) || !literal(",\"players\":[")) {
            return false;
        }
        // The loop wants at least one player. An empty list therefore ends in false, and the
        // general reader's checkRecord gives the reason.
        do {
            HistoryPlayer &p = r.players.emplace_back();
            std::string level;
            if (r.players.size() > kMaxPlayers || !literal("{\"name\":") || !string(p.name) ||
                !literal(",\"level\":") || !string(level) || !literal(",\"scores\":[")) {
                return false;
            }
            p.level = -1;
            for (int l = 0; l <= kComputerLevels; ++l) {
                if (level == levelWord(l)) {
                    p.level = l;
                }
            }
            if (p.level < 0) {
                return false;
            }
            for (int c = 0; c < kCategoriesPerPlayer; ++c) {
                std::int64_t v = 0;
                if ((c > 0 && !literal(",")) || !integer(v) || v < 0 || v > 50) {
                    return false;
                }
                p.scores[c] = int(v);
            }
            std::int64_t total = 0;
            if (!literal("],\"total\":") || !integer(total) || total < 0 || total > 2000 ||
                !literal("}")) {
                return false;
            }
            p.total = int(total);
        } while (literal(","));
        std::int64_t winner = 0;
        if (!literal("],\"winner\":") || !integer(winner) || winner < 1 || winner > kMaxPlayers ||
            !literal(",\"turns\":[")) {
            return false;
        }
        r.winner = int(winner);
        // A closing bracket right away is the empty list of a record without turns. Otherwise
        // there must be at least one turn, and one more after each comma.
        if (!literal("]")) {
            r.turns.reserve(r.players.size() * kCategoriesPerPlayer);
            do {
                std::string_view turn;
                if (!rawString(turn)) {
                    return false;
                }
                // A bad turn is not judged here: the exception becomes false, and the general
                // reader meets the same turn again and reports why.
                try {
                    r.turns.push_back(parseTurn(turn, false));
                } catch (const Bad &) {
                    return false;
                }
            } while (literal(","));
            if (!literal("]")) {
                return false;
            }
        }
        // literal moves on only when it matches, so a record without costs goes on to the closing
        // brace from the same place.
        if (literal(",\"costs\":[")) {
            std::vector<double> &costs = r.costs.emplace();
            if (!literal("]")) {
                do {
                    double c = 0;
                    if (costs.size() == kMaxPlayers || !number(c) || !std::isfinite(c) || c < 0 ||
                        c > 10000) {
                        return false;
                    }
                    costs.push_back(c);
                } while (literal(","));
                if (!literal("]")) {
                    return false;
                }
            }
        }
        // Anything after the closing brace, even a blank, sends the line to the general reader.
        return literal("}") && m_at == m_end;
    }

private:
    // Takes `text` if it stands next, and otherwise stays where it is. The optional parts and the
    // loops over commas depend on that.
    bool literal(std::string_view text)
    {
        if (std::size_t(m_end - m_at) < text.size() ||
            std::string_view(m_at, text.size()) != text) {
            return false;
        }
        m_at += text.size();
        return true;
    }

    // A text between quotes, without escapes or control characters, and in UTF-8 as the JSON
    // reader takes it (shortest forms, no surrogates, nothing past U+10FFFF).
    bool rawString(std::string_view &out)
    {
        // `out` points into the line, without a copy, which is why a text with an escape is
        // refused: its bytes are not yet the text it stands for.
        if (m_at == m_end || *m_at != '"') {
            return false;
        }
        const char *start = ++m_at;
        while (m_at != m_end) {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                out = std::string_view(start, std::size_t(m_at - start));
                ++m_at;
                return true;
            }
            if (c == '\\' || c < 0x20) {
                return false;
            }
            if (c < 0x80) {
                ++m_at;
                continue;
            }
            // The first byte tells how many follow and which range the first of these must lie in;
            // the later ones may be anything from 80 to BF. C3 A9 passes with one byte following.
            // E0 80 80 is refused because 80 is below A0, the mark of a form longer than needed.
            int follow = 0;
            unsigned char low = 0x80;
            unsigned char high = 0xBF;
            if (c >= 0xC2 && c <= 0xDF) {
                follow = 1;
            } else if (c == 0xE0) {
                follow = 2;
                low = 0xA0;
            } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
                follow = 2;
            } else if (c == 0xED) {
                follow = 2;
                high = 0x9F;
            } else if (c == 0xF0) {
                follow = 3;
                low = 0x90;
            } else if (c >= 0xF1 && c <= 0xF3) {
                follow = 3;
            } else if (c == 0xF4) {
                follow = 3;
                high = 0x8F;
            } else {
                return false;
            }
            // The first byte and those after it must all be within the line: with two to follow,
            // at least three must be left. Tested before the loop reads them.
            if (m_end - m_at <= follow) {
                return false;
            }
            for (int i = 1; i <= follow; ++i) {
                const auto b = static_cast<unsigned char>(m_at[i]);
                if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) {
                    return false;
                }
            }
            m_at += follow + 1;
        }
        return false;
    }

    bool string(std::string &out)
    {
        std::string_view text;
        if (!rawString(text)) {
            return false;
        }
        out.assign(text);
        return true;
    }

    // A JSON number's characters; `whole` when it has neither a fraction nor an exponent.
    bool numberText(std::string_view &out, bool &whole)
    {
        // Follows the JSON grammar, which is narrower than what from_chars takes. After a leading
        // zero no further digit is taken: in "07" the number ends at 0, and the 7 then fails the
        // literal expected next.
        const char *start = m_at;
        const auto digit = [this] { return m_at != m_end && *m_at >= '0' && *m_at <= '9'; };
        const auto digits = [&] {
            if (!digit()) {
                return false;
            }
            while (digit()) {
                ++m_at;
            }
            return true;
        };
        if (m_at != m_end && *m_at == '-') {
            ++m_at;
        }
        if (m_at != m_end && *m_at == '0') {
            ++m_at;
        } else if (!digits()) {
            return false;
        }
        whole = true;
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            whole = false;
            if (!digits()) {
                return false;
            }
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            whole = false;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-')) {
                ++m_at;
            }
            if (!digits()) {
                return false;
            }
        }
        out = std::string_view(start, std::size_t(m_at - start));
        return true;
    }

    // "5.0" is refused although its value is whole, just as is_number_integer refuses it in the
    // general reader. A number too large for 64 bits makes from_chars report an error and ends in
    // false too.
    bool integer(std::int64_t &out)
    {
        std::string_view text;
        bool whole = false;
        if (!numberText(text, whole) || !whole) {
            return false;
        }
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc{} && end == text.data() + text.size();
    }

    // from_chars reads a decimal point whatever the locale, so "2.5" is not misread where a comma
    // is usual.
    bool number(double &out)
    {
        std::string_view text;
        bool whole = false;
        if (!numberText(text, whole)) {
            return false;
        }
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc{} && end == text.data() + text.size();
    }

    // What is left unread is the range from m_at to m_end. Both point into the line given to the
    // constructor, which must outlive the reader.
    const char *m_at;
    const char *m_end;
};

} // namespace

// Tries RecordReader first and the general JSON reader when that gives up. `why` may be null and
// is set only on failure. It is called from several threads at once by parseHistory, so it must
// not write to anything shared.
std::optional<GameRecord> parseRecord(std::string_view line, std::string *why)
{
    {
        // Kept in a block of its own, so that a record left half filled by a failed quick read
        // cannot be mistaken for the one built below.
        GameRecord r;
        if (RecordReader(line).read(r)) {
            try {
                checkRecord(r);
                return r;
            } catch (const Bad &e) {
                // Final, without a second try: the general reader would read the line to the same
                // record and fail the same check.
                if (why) {
                    *why = e.why;
                }
                return std::nullopt;
            }
        }
    }
    try {
        // kAnyNumber is passed so that fractions reach the checks below, as costs have them. Three
        // kinds of failure can leave this block: Bad from the checks here, StrictJsonError from
        // the parser and json's own exceptions.
        const json o = parseStrictJson(line, kAnyNumber);
        if (!o.is_object()) {
            bad("a record that is not an object");
        }
        GameRecord r;
        r.id = text(o, "id");
        if (r.id.empty() || r.id.size() > 64) {
            bad("a bad id");
        }
        r.finished = text(o, "finished");
        const json &utc = member(o, "utc");
        if (!utc.is_number_integer()) {
            bad("utc is not a whole number");
        }
        r.finishedUtc = utc.get<std::int64_t>();
        const json &players = member(o, "players");
        if (!players.is_array()) {
            bad("players is not a list");
        }
        for (const json &pj : players) {
            if (!pj.is_object()) {
                bad("a player that is not an object");
            }
            HistoryPlayer p;
            p.name = text(pj, "name");
            const std::string level = text(pj, "level");
            p.level = -1;
            for (int l = 0; l <= kComputerLevels; ++l) {
                if (level == levelWord(l)) {
                    p.level = l;
                }
            }
            if (p.level < 0) {
                bad("an unknown level");
            }
            const json &scores = member(pj, "scores");
            // The size must be exact before the loop indexes the list by category.
            if (!scores.is_array() || scores.size() != kCategoriesPerPlayer) {
                bad("scores are not twenty");
            }
            for (int c = 0; c < kCategoriesPerPlayer; ++c) {
                if (!scores[c].is_number_integer()) {
                    bad("a score that is not a whole number");
                }
                const long long v = scores[c].get<long long>();
                if (v < 0 || v > 50) {
                    bad("a score out of range");
                }
                p.scores[c] = int(v);
            }
            p.total = integer(pj, "total", 0, 2000);
            r.players.push_back(std::move(p));
        }
        r.winner = integer(o, "winner", 1, kMaxPlayers);
        const json &turns = member(o, "turns");
        if (!turns.is_array()) {
            bad("turns is not a list");
        }
        for (const json &t : turns) {
            if (!t.is_string()) {
                bad("a turn that is not a text");
            }
            r.turns.push_back(parseTurn(t.get<std::string>(), false));
        }
        if (const auto it = o.find("costs"); it != o.end()) {
            r.costs = parseCosts(*it);
        }
        checkRecord(r);
        return r;
    } catch (const Bad &e) {
        if (why) {
            *why = e.why;
        }
    } catch (const StrictJsonError &e) {
        if (why) {
            *why = e.why;
        }
    } catch (const json::exception &e) {
        if (why) {
            *why = e.what();
        }
    }
    return std::nullopt;
}

// Never fails as a whole: the status tells what kind of text it was, and lines that cannot be read
// are counted in `damaged` while the others are kept. Empty text, or nothing but the beginning of
// a header, gives contents as they are by default.
HistoryContents parseHistory(std::string_view text)
{
    HistoryContents contents;
    if (text.empty()) {
        return contents;
    }
    std::size_t end = text.find('\n');
    const std::string_view header = text.substr(0, end);
    try {
        const json h = parseStrictJson(header, kAnyNumber);
        // The key's presence is tested before the lookup, because operator[] on a constant json
        // object must not be given a key it lacks.
        if (!h.is_object() || !h.contains(kFormatKey) || !h[kFormatKey].is_number_integer()) {
            contents.status = HistoryStatus::Foreign;
            return contents;
        }
        // Returns before the records, so that lines in a form this program does not know are not
        // counted as damage. An equal or lower version is read on.
        if (h[kFormatKey].get<long long>() > kHistoryVersion) {
            contents.status = HistoryStatus::Newer;
            return contents;
        }
    } catch (const StrictJsonError &) {
        // A header cut short by a kill while the file was begun: nothing was ever added.
        if (end == std::string_view::npos && historyHeaderLine().starts_with(header)) {
            return contents;
        }
        contents.status = HistoryStatus::Foreign;
        return contents;
    }
    contents.status = HistoryStatus::Ok;
    // Set aside until the records are read: costs can be attached only to a game that is already
    // in the list.
    std::vector<std::pair<std::string, std::vector<double>>> costLines;
    std::vector<std::string_view> records;
    // `end` is the line feed that closed the line before, the header's to begin with; the loop
    // stops when a line has none.
    while (end != std::string_view::npos) {
        const std::size_t start = end + 1;
        end = text.find('\n', start);
        if (end == std::string_view::npos) {
            // A last line without its line end was cut short by a kill: it was never added.
            break;
        }
        const std::string_view line = text.substr(start, end - start);
        if (line.empty()) {
            continue;
        }
        if (line.starts_with("{\"costsOf\"")) {
            try {
                const json o = parseStrictJson(line, kAnyNumber);
                // Whatever goes wrong here, a missing key, a wrong type or a bad cost, the line
                // counts as one damaged line and reading goes on.
                costLines.emplace_back(o.at("costsOf").get<std::string>(),
                                       parseCosts(o.at("costs")));
            } catch (...) {
                ++contents.damaged;
            }
            continue;
        }
        records.push_back(line);
    }
    // The records are read on a few threads at once: a history of ten thousand games is a
    // dozen megabytes, and the statistics window opens on it.
    std::vector<std::optional<GameRecord>> read(records.size());
    // One thread for each 256 full records, but no more than the processors or eight: 1000 records
    // on eight processors give 3 threads, and 100 records give 0, raised to 1.
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(usableProcessors(), records.size() / 256), 1, 8);
    {
        // The inner block is what waits: a jthread joins in its destructor, so all slots of `read`
        // are filled before the code after the block looks at them.
        std::vector<std::jthread> workers;
        for (std::size_t t = 0; t < threads; ++t) {
            // Thread t takes the records t, t + threads, t + 2 * threads and so on. No two threads
            // write to the same slot, so no lock is needed, and the slots keep the order of the
            // file. t is captured by value because the loop goes on changing it.
            workers.emplace_back([&records, &read, t, threads] {
                for (std::size_t i = t; i < records.size(); i += threads) {
                    read[i] = parseRecord(records[i]);
                }
            });
        }
    }
    contents.games.reserve(records.size());
    for (std::optional<GameRecord> &record : read) {
        if (record) {
            contents.games.push_back(std::move(*record));
        } else {
            ++contents.damaged;
        }
    }
    // The search runs from the end and also wants the number of costs to fit the players. A later
    // cost line for the same game replaces what came before, including costs in the record itself.
    // A line that finds no game is dropped without counting as damage.
    for (auto &[id, costs] : costLines) {
        // The latest games are the likeliest owners.
        for (auto it = contents.games.rbegin(); it != contents.games.rend(); ++it) {
            if (it->id == id && costs.size() == it->players.size()) {
                it->costs = std::move(costs);
                break;
            }
        }
    }
    return contents;
}

// Asks for the kind of file before opening it, so that no history yet is told apart from one that
// cannot be read, and a directory or FIFO is never opened here.
HistoryContents readHistory(const std::string &path)
{
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0) {
        HistoryContents contents;
        contents.status = errno == ENOENT ? HistoryStatus::Missing : HistoryStatus::Unreadable;
        return contents;
    }
    if (!S_ISREG(info.st_mode)) {
        return HistoryContents{HistoryStatus::Foreign, {}, 0};
    }
    const std::optional<std::string> text = readWholeFile(path, kMaxHistoryBytes);
    if (!text) {
        return HistoryContents{HistoryStatus::Unreadable, {}, 0};
    }
    return parseHistory(*text);
}

// Gives the text to show, or an empty one when there is nothing to tell. A missing file is no
// problem, since there may be no history yet. The count of damaged lines matters only for a file
// whose header was accepted.
std::string historyProblem(const HistoryContents &contents, const TextLookup &translate)
{
    switch (contents.status) {
    case HistoryStatus::Newer:
        return lookUp(translate, kHistoryNewerMessage);
    case HistoryStatus::Foreign:
        return lookUp(translate, kHistoryForeignMessage);
    case HistoryStatus::Unreadable:
        return lookUp(translate, kHistoryUnreadableMessage);
    case HistoryStatus::Missing:
    case HistoryStatus::Ok:
        break;
    }
    if (contents.damaged > 0) {
        return fillPattern(lookUp(translate, kHistoryDamagedMessage),
                           {std::to_string(contents.damaged)});
    }
    return {};
}

// Passing the id makes a repeated append harmless: a record found near the end of the file gives
// AlreadyThere and writes nothing.
HistoryFile::Result HistoryFile::append(const GameRecord &record)
{
    return appendLine(formatRecord(record), &record.id);
}

// No search for duplicates: costs written twice do no harm, as the later line wins on reading.
HistoryFile::Result HistoryFile::appendCosts(const std::string &id,
                                             const std::vector<double> &costs)
{
    return appendLine(formatCostLine(id, costs), nullptr);
}

// Finds where the last whole line ends, then writes the new one there, with the header before it
// in a new file. Existing content is neither cut nor written over until the header has been
// accepted and the duplicate search is done. The data is not flushed to disk here; that is what
// sync is for.
HistoryFile::Result HistoryFile::appendLine(const std::string &line,
                                            const std::string *duplicateId)
{
    // Held through the whole call: another append between finding the end and writing there would
    // be overwritten.
    const std::lock_guard lock(m_mutex);
    // No O_APPEND: the one writer is this object (the data folder is the program's alone), and
    // the end is found here to cut off a torn last line first.
    const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW,
                          0644);
    if (fd < 0) {
        return Result::Failed;
    }
    // Closes the descriptor on every way out of the function.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Asked of the open descriptor, so the answer is about the very file that will be written.
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return Result::Failed;
    }
    // From here on `size` is the offset where the new text goes. It is lowered below when the file
    // ends in a torn line.
    off_t size = info.st_size;
    std::string out;
    if (size == 0) {
        out = historyHeaderLine() + '\n';
    } else {
        std::string head;
        const off_t headSize = std::min<off_t>(size, 256);
        if (!readTail(fd, 0, headSize, head)) {
            return Result::Failed;
        }
        const std::size_t headEnd = head.find('\n');
        if (headEnd == std::string::npos && headSize == size &&
            historyHeaderLine().starts_with(head)) {
            // The header itself was cut short: the file held no game.
            size = 0;
            out = historyHeaderLine() + '\n';
        } else {
            // Only the header is passed, as only its status is of interest. A file of a newer
            // version is refused as well, so that no line of this version is mixed into it.
            const HistoryContents kind = parseHistory(head.substr(0, headEnd + 1));
            if (kind.status != HistoryStatus::Ok) {
                return Result::Refused;
            }
            std::string tail;
            // A file of 100000 bytes is read from 100000 - 65536 = 34464 on, a smaller one than
            // the window from its start. A game added before that point is not noticed as a
            // duplicate.
            const off_t from = std::max<off_t>(0, size - kDuplicateWindow);
            if (!readTail(fd, from, size, tail)) {
                return Result::Failed;
            }
            if (!tail.empty() && tail.back() != '\n') {
                // A line cut short by a kill during its append: it never was a record.
                const std::size_t lastEnd = tail.rfind('\n');
                if (lastEnd == std::string::npos) {
                    return Result::Failed; // a torn line longer than the window: not ours
                }
                // With `from` at 0 and the last line feed at offset 99, the file is to end at 100.
                // The tail is cut as well, so that the id of a torn record is not found below and
                // the record is written again.
                size = from + off_t(lastEnd + 1);
                tail.resize(lastEnd + 1);
            }
            // The id is searched for as the file has it, quoted by the same JSON writer. The
            // pattern cannot match inside a player's name, where quotes are written with a
            // backslash.
            if (duplicateId &&
                tail.find("{\"id\":" + json(*duplicateId).dump() + ',') != std::string::npos) {
                return Result::AlreadyThere;
            }
        }
    }
    // Cut before writing: a new line shorter than the torn one would otherwise leave the torn
    // one's end behind it.
    if (size != info.st_size && ::ftruncate(fd, size) != 0) {
        return Result::Failed;
    }
    out += line;
    out += '\n';
    // The file position is still at the start, as pread did not move it; without the seek the line
    // would be written over the header.
    if (::lseek(fd, size, SEEK_SET) < 0 || !writeAll(fd, out)) {
        // What was written of the line ends without a line end and is cut off next time.
        return Result::Failed;
    }
    return Result::Added;
}

// Opens the file anew, which is enough: fsync flushes the file's data whichever descriptor wrote
// it. A file that cannot be opened is passed over, and no failure is reported.
void HistoryFile::sync()
{
    const std::lock_guard lock(m_mutex);
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// ---- The game in progress.

void GameLog::rebase(const GameState &s)
{
    // Makes the state the one the next observe compares with. Bit c of a seat's mask stands for
    // category c: entries in categories 0 and 3 give 1 + 8 = 9. Seats count from 1, as in the
    // state.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        m_throwsLeft[p] = s.ThrowsLeft[p];
        std::uint32_t mask = 0;
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            if (s.UsedTable[p][categories()[c].row] != 0) {
                mask |= 1u << c;
            }
        }
        m_used[p] = mask;
    }
    for (int k = 0; k < kDice; ++k) {
        m_dice[k] = s.DieValue[k + 1];
    }
}

// To be called before the first throw: the state given becomes the starting point, and a throw
// already made would never enter the log.
void GameLog::begin(const GameState &s, std::string id)
{
    m_id = std::move(id);
    m_complete = true;
    m_turns.clear();
    m_current = {};
    rebase(s);
}

// Works out from two states what happened between them, so it must be called after every throw,
// entry and undo. Two throws between calls cannot be told apart and mark the log incomplete. Once
// incomplete, the log stays so until begin or resume.
void GameLog::observe(const GameState &s)
{
    // Copied first, because rebase overwrites the old values with the new ones.
    const std::array<std::uint32_t, kMaxPlayers + 1> before = m_used;
    const std::array<int, kMaxPlayers + 1> throwsBefore = m_throwsLeft;
    rebase(s);
    bool entriesChanged = false;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        // A mask going from 0101 to 0111 gives 0010 as added and nothing as removed.
        const std::uint32_t added = m_used[p] & ~before[p];
        const std::uint32_t removed = before[p] & ~m_used[p];
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            const int row = categories()[c].row;
            if (removed & (1u << c)) {
                entriesChanged = true;
                // The undo: the turn is open again, with its throws.
                if (!m_turns.empty() && m_turns.back().seat == p && m_turns.back().row == row &&
                    m_current.throws.empty()) {
                    // The throws are kept and only the entry is cleared, so the player can enter
                    // the same dice elsewhere or throw on.
                    m_current = m_turns.back();
                    m_current.row = 0;
                    m_current.score = 0;
                    m_turns.pop_back();
                } else {
                    m_complete = false;
                }
            }
            if (added & (1u << c)) {
                entriesChanged = true;
                // An entry whose throws were not seen cannot be proved from the dice. The turn is
                // still added below, so that the log's entries go on matching the state's, which
                // resume compares.
                if (m_current.seat != p || m_current.throws.empty()) {
                    m_complete = false;
                }
                HistoryTurn turn = m_current;
                turn.seat = p;
                turn.row = row;
                turn.score = s.ScoreTable[p][row];
                m_turns.push_back(std::move(turn));
                m_current = {};
            }
        }
    }
    const int p = s.CurrentPlayer;
    // After an entry or an undo, a change in the account is not read as a throw. The range of the
    // player is tested before it is used as an index.
    if (entriesChanged || p < 1 || p > kMaxPlayers) {
        return;
    }
    // A throw: one throw fewer in the player's account, no entry with it.
    if (s.ThrowsLeft[p] == throwsBefore[p] - 1) {
        // Throws of another seat still lying open are dropped, and a new turn begins.
        if (m_current.seat != p) {
            m_current = {};
            m_current.seat = p;
        }
        HistoryThrow t;
        for (int k = 0; k < kDice; ++k) {
            t.dice[k] = s.DieValue[k + 1];
            // Marked as held only when the same die showed the same face in the throw before,
            // whatever the state's flag says. That is the very rule checkRecord applies to held
            // dice.
            t.held[k] = !m_current.throws.empty() && s.DieHeld[k + 1] != 0 &&
                        m_current.throws.back().dice[k] == t.dice[k];
        }
        m_current.throws.push_back(t);
    } else if (s.ThrowsLeft[p] != throwsBefore[p]) {
        // The account went up, or down by more than one, without an entry: a move was missed.
        m_complete = false;
    }
}

// Observes once more, so the last entry is in the log even if the caller had not reported it.
// Names, levels and scores come from the state; only the turns come from the log. No costs are set
// here.
GameRecord GameLog::finish(const GameState &s, std::int64_t utcSeconds)
{
    observe(s);
    GameRecord r;
    r.id = m_id.empty() ? newGameId() : m_id;
    r.finishedUtc = utcSeconds;
    r.finished = localTimeText(utcSeconds);
    std::vector<int> totals;
    for (int p = 1; p <= s.PlayerCount && p <= kMaxPlayers; ++p) {
        HistoryPlayer player;
        player.name = s.PlayerName[p];
        player.level = s.ComputerLevel[p];
        for (int c = 0; c < kCategoriesPerPlayer; ++c) {
            player.scores[c] = s.ScoreTable[p][categories()[c].row];
        }
        // Computed by the same function checkRecord uses, so a record written here passes that
        // test when it is read.
        player.total = totalOf(player);
        totals.push_back(player.total);
        r.players.push_back(std::move(player));
    }
    r.winner = winnerOfTotals(totals);
    if (m_complete) {
        r.turns = m_turns;
        // Turns that do not add up (a log that missed a move) are left out rather than kept
        // wrong; the scores, totals and winner stand.
        try {
            checkRecord(r);
        } catch (const Bad &) {
            r.turns.clear();
        }
    }
    return r;
}

// Four fields between '|': the id, 1 or 0 for complete, the finished turns and the open one. A
// game "ab12" after its first throw and no entry is "ab12|1||1:355162". The id must hold no '|',
// or resume would count too many fields.
std::string GameLog::save() const
{
    std::string text = m_id + '|' + (m_complete ? '1' : '0') + '|';
    for (std::size_t i = 0; i < m_turns.size(); ++i) {
        if (i > 0) {
            text += ';';
        }
        text += turnText(m_turns[i], false);
    }
    text += '|';
    // An open turn without throws is left empty; observe starts one anew when the next throw
    // comes.
    if (!m_current.throws.empty()) {
        text += turnText(m_current, true);
    }
    return text;
}

// Begins with an empty log marked incomplete and fills it only once the saved text has passed
// every test. If one fails, the game can still go on and be finished, but its record will have no
// turns.
void GameLog::resume(const GameState &s, std::string_view saved)
{
    m_turns.clear();
    m_current = {};
    m_complete = false;
    m_id.clear();
    rebase(s);
    try {
        const auto parts = split(saved, '|');
        if (parts.size() != 4 || parts[0].empty() || parts[0].size() > 64) {
            bad("not a log");
        }
        std::vector<HistoryTurn> turns;
        if (!parts[2].empty()) {
            for (const std::string_view t : split(parts[2], ';')) {
                turns.push_back(parseTurn(t, false));
            }
        }
        HistoryTurn current;
        if (!parts[3].empty()) {
            current = parseTurn(parts[3], true);
        }
        // Set before the entries are compared: a log that parses but does not match the state
        // loses its turns and keeps its id, while one that cannot be parsed gets a new id below.
        m_id = std::string(parts[0]);
        // The entries of the log must be the state's, or the log belongs to another game.
        std::array<std::uint32_t, kMaxPlayers + 1> used{};
        // parseTurn has limited the seats and rows, so both can serve as indexes. The masks are
        // built as rebase builds them, to be compared whole.
        for (const HistoryTurn &t : turns) {
            used[t.seat] |= 1u << categoryIndexOfRow(t.row);
            if (s.ScoreTable[t.seat][t.row] != t.score) {
                bad("an entry the state does not have");
            }
        }
        // The scores above show that the state has the log's entries; this also catches an entry
        // of the state that the log lacks.
        if (used != m_used) {
            bad("other entries than the state's");
        }
        m_turns = std::move(turns);
        m_current = std::move(current);
        // A log saved as incomplete stays incomplete, even though all it holds matches.
        m_complete = parts[1] == "1";
    } catch (const Bad &) {
        m_turns.clear();
        m_current = {};
        if (m_id.empty()) {
            m_id = newGameId();
        }
    }
}

// Two 32-bit random values make 64 bits, written as sixteen hexadecimal digits with leading zeros.
// That fits the buffer with its closing zero, keeps within the 64 characters the readers allow and
// holds none of the separators of a saved log.
std::string newGameId()
{
    std::random_device device;
    std::uint64_t id = (std::uint64_t(device()) << 32) ^ device();
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
    return text;
}

// Local time with its distance from UTC at that moment, so the text still names one instant after
// the time zone changes. localtime_r fills the caller's own struct instead of one shared by the
// whole program.
std::string localTimeText(std::int64_t utcSeconds)
{
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff;
    // The sign is taken off first, as dividing a negative offset would give a negative remainder
    // too. An offset of -12600 seconds is 210 minutes and becomes "-03:30".
    const long minutes = (offset < 0 ? -offset : offset) / 60;
    char zone[24];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return std::string(text) + zone;
}

// ---- CSV.

namespace {

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// within it: Ann "A" becomes "Ann ""A""".
std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
    return out;
}

std::string trimmedCaption(const Category &c)
{
    std::string text = c.caption;
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

// One row for each player of each game, so a game with three players takes three rows with the
// same number. That number is the game's place in `games`, counted from 1, not its id. The score
// columns follow the order of categories(), which is also the order of `scores`.
std::string historyCsv(const std::vector<GameRecord> &games)
{
    std::string out = "game,finished,seat,name,level,total,bonus,won";
    for (const Category &c : categories()) {
        out += ',' + csvField(trimmedCaption(c));
    }
    out += ",cost\r\n";
    for (std::size_t g = 0; g < games.size(); ++g) {
        const GameRecord &r = games[g];
        for (std::size_t seat = 0; seat < r.players.size(); ++seat) {
            const HistoryPlayer &p = r.players[seat];
            out += std::to_string(g + 1) + ',' + csvField(r.finished) + ',' +
                   std::to_string(seat + 1) + ',' + csvField(p.name) + ',' + levelWord(p.level) +
                   ',' + std::to_string(p.total) + ',' + std::to_string(bonusOf(p)) + ',' +
                   (int(seat) + 1 == r.winner ? "1" : "0");
            for (const int s : p.scores) {
                out += ',' + std::to_string(s);
            }
            // Written with or without costs, so that every row has as many fields as the heading.
            out += ',';
            // The lookup by seat relies on there being one cost per player, which checkRecord and
            // parseHistory see to for games read from the file.
            if (r.costs) {
                // A point whatever the language: a decimal comma ("2,5") would split the
                // field in two.
                out += formatNumber({}, (*r.costs)[seat], 1);
            }
            out += "\r\n";
        }
    }
    return out;
}

} // namespace hexaroll
