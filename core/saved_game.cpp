#include "saved_game.h"

#include "atomic_file.h"
#include "saved_game_check.h"
#include "translatable.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

namespace hexaroll {

namespace {

// A save is a few hundred bytes; a file far larger is not one the game wrote.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// The save nests three levels deep; the limit keeps garbage from exhausting the stack.
constexpr int kMaxDepth = 8;

// ---- A small strict JSON reader: objects, arrays, strings, integers, true, false, null.

struct JsonMember;

struct Json
{
    enum class Kind { Null, Bool, Int, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    long long integer = 0;
    std::string text;
    std::vector<Json> items;
    // Not std::pair: clang with libstdc++ cannot build a pair of a type still being defined.
    std::vector<JsonMember> members;
};

struct JsonMember
{
    std::string name;
    Json value;
};

struct BadSave
{
    std::string why;
};

[[noreturn]] void fail(std::string why)
{
    throw BadSave{std::move(why)};
}

class JsonReader
{
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    Json document()
    {
        Json value = parseValue(0);
        skipBlanks();
        if (m_at != m_text.size()) {
            fail("text after the end of the save");
        }
        return value;
    }

private:
    void skipBlanks()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                        m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
            ++m_at;
        }
    }

    char peek()
    {
        skipBlanks();
        if (m_at >= m_text.size()) {
            fail("the save ends early");
        }
        return m_text[m_at];
    }

    void expect(char c)
    {
        if (peek() != c) {
            fail(std::string("expected '") + c + "' at byte " + std::to_string(m_at));
        }
        ++m_at;
    }

    void literal(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word) {
            if (word.starts_with(m_text.substr(m_at))) {
                fail("the save ends early");
            }
            fail("unknown word at byte " + std::to_string(m_at));
        }
        m_at += word.size();
    }

    Json parseValue(int depth)
    {
        if (depth > kMaxDepth) {
            fail("nested too deep");
        }
        Json value;
        const char c = peek();
        if (c == '{') {
            value.kind = Json::Kind::Object;
            ++m_at;
            if (peek() == '}') {
                ++m_at;
                return value;
            }
            for (;;) {
                if (peek() != '"') {
                    fail("expected a key at byte " + std::to_string(m_at));
                }
                std::string key = parseString();
                for (const auto &member : value.members) {
                    if (member.name == key) {
                        fail("key \"" + key + "\" twice");
                    }
                }
                expect(':');
                value.members.push_back(JsonMember{std::move(key), parseValue(depth + 1)});
                if (peek() == ',') {
                    ++m_at;
                    continue;
                }
                expect('}');
                return value;
            }
        }
        if (c == '[') {
            value.kind = Json::Kind::Array;
            ++m_at;
            if (peek() == ']') {
                ++m_at;
                return value;
            }
            for (;;) {
                value.items.push_back(parseValue(depth + 1));
                if (peek() == ',') {
                    ++m_at;
                    continue;
                }
                expect(']');
                return value;
            }
        }
        if (c == '"') {
            value.kind = Json::Kind::String;
            value.text = parseString();
            return value;
        }
        if (c == 't') {
            literal("true");
            value.kind = Json::Kind::Bool;
            value.boolean = true;
            return value;
        }
        if (c == 'f') {
            literal("false");
            value.kind = Json::Kind::Bool;
            return value;
        }
        if (c == 'n') {
            literal("null");
            return value;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            value.kind = Json::Kind::Int;
            value.integer = parseInteger();
            return value;
        }
        fail("unexpected character at byte " + std::to_string(m_at));
    }

    // Integers only, as JSON writes them: an optional minus, no leading zeros, no fraction.
    long long parseInteger()
    {
        const std::size_t start = m_at;
        if (m_text[m_at] == '-') {
            ++m_at;
        }
        const std::size_t digits = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
            ++m_at;
        }
        if (m_at == digits || (m_text[digits] == '0' && m_at - digits > 1)) {
            fail("malformed number at byte " + std::to_string(start));
        }
        if (m_at < m_text.size() &&
            (m_text[m_at] == '.' || m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            fail("a number that is not a whole number at byte " + std::to_string(start));
        }
        long long n = 0;
        const auto [end, ec] = std::from_chars(m_text.data() + start, m_text.data() + m_at, n);
        if (ec != std::errc{} || n < std::numeric_limits<int>::min() ||
            n > std::numeric_limits<int>::max()) {
            fail("number out of range at byte " + std::to_string(start));
        }
        return n;
    }

    unsigned hex4()
    {
        if (m_at + 4 > m_text.size()) {
            fail("the save ends inside an escape");
        }
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = m_text[m_at++];
            v <<= 4;
            if (h >= '0' && h <= '9') {
                v |= unsigned(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                v |= unsigned(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                v |= unsigned(h - 'A' + 10);
            } else {
                fail("malformed \\u escape");
            }
        }
        return v;
    }

    static void appendUtf8(std::string &out, unsigned cp)
    {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    // Checks one UTF-8 sequence starting at m_at and copies it; JSON text is UTF-8.
    void copyUtf8(std::string &out)
    {
        const auto lead = static_cast<unsigned char>(m_text[m_at]);
        int length = 0;
        unsigned cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        } else {
            fail("text that is not UTF-8");
        }
        if (m_at + std::size_t(length) > m_text.size()) {
            fail("the save ends inside a character");
        }
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(m_text[m_at + std::size_t(i)]);
            if ((next & 0xC0) != 0x80) {
                fail("text that is not UTF-8");
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        static constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            fail("text that is not UTF-8");
        }
        out.append(m_text.substr(m_at, std::size_t(length)));
        m_at += std::size_t(length);
    }

    std::string parseString()
    {
        expect('"');
        std::string out;
        for (;;) {
            if (m_at >= m_text.size()) {
                fail("the save ends inside a text");
            }
            const char c = m_text[m_at];
            if (c == '"') {
                ++m_at;
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("a control character inside a text");
            }
            if (c != '\\') {
                copyUtf8(out);
                continue;
            }
            ++m_at;
            if (m_at >= m_text.size()) {
                fail("the save ends inside an escape");
            }
            const char e = m_text[m_at++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned cp = hex4();
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (m_text.substr(m_at, 2) != "\\u") {
                        fail("a lone surrogate");
                    }
                    m_at += 2;
                    const unsigned low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF) {
                        fail("a lone surrogate");
                    }
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    fail("a lone surrogate");
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                fail("unknown escape");
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// Reads the members of one object: every key asked for must be there with the right kind, and
// no key may be left over.
class Fields
{
public:
    Fields(const Json &object, std::string where) : m_object(object), m_where(std::move(where))
    {
        if (object.kind != Json::Kind::Object) {
            fail(m_where + " is not an object");
        }
    }

    const Json &member(const char *key, Json::Kind kind)
    {
        for (const auto &[name, value] : m_object.members) {
            if (name == key) {
                if (value.kind != kind) {
                    fail(m_where + "." + key + " has the wrong kind");
                }
                ++m_used;
                return value;
            }
        }
        fail(m_where + "." + key + " is missing");
    }

    int integer(const char *key, int low, int high)
    {
        const long long v = member(key, Json::Kind::Int).integer;
        if (v < low || v > high) {
            fail(m_where + "." + key + " is out of range");
        }
        return int(v);
    }

    bool boolean(const char *key) { return member(key, Json::Kind::Bool).boolean; }

    // A member that may be left out; of the given kind when it is there.
    const Json *optional(const char *key, Json::Kind kind)
    {
        for (const auto &[name, value] : m_object.members) {
            if (name == key) {
                return &member(key, kind);
            }
        }
        return nullptr;
    }

    // A member that is null or an object.
    const Json *optionalObject(const char *key)
    {
        for (const auto &[name, value] : m_object.members) {
            if (name == key) {
                ++m_used;
                if (value.kind == Json::Kind::Null) {
                    return nullptr;
                }
                if (value.kind != Json::Kind::Object) {
                    fail(m_where + "." + key + " has the wrong kind");
                }
                return &value;
            }
        }
        fail(m_where + "." + key + " is missing");
    }

    const Json &array(const char *key, std::size_t size)
    {
        const Json &a = member(key, Json::Kind::Array);
        if (a.items.size() != size) {
            fail(m_where + "." + key + " does not have " + std::to_string(size) + " entries");
        }
        return a;
    }

    void done() const
    {
        if (m_used != m_object.members.size()) {
            fail(m_where + " has keys this version does not know");
        }
    }

private:
    const Json &m_object;
    std::string m_where;
    std::size_t m_used = 0;
};

// ---- Writing.

void writeString(std::string &out, const std::string &text)
{
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
            out += buffer;
        } else {
            out += c;
        }
    }
    out += '"';
}

const char *boolText(bool b)
{
    return b ? "true" : "false";
}

} // namespace

int SavedPlayer::entryCount() const
{
    int n = 0;
    for (const auto &entry : entries) {
        n += entry.has_value() ? 1 : 0;
    }
    return n;
}

std::string formatSavedGame(const SavedGame &g)
{
    std::string out;
    out += "{\n  \"version\": " + std::to_string(kSavedGameVersion) + ",\n";
    out += "  \"playerCount\": " + std::to_string(g.playerCount) + ",\n";
    out += "  \"currentPlayer\": " + std::to_string(g.currentPlayer) + ",\n";
    out += "  \"players\": [";
    for (int p = 1; p <= g.playerCount; ++p) {
        const SavedPlayer &player = g.players[p - 1];
        out += p == 1 ? "\n" : ",\n";
        out += "    {\"name\": ";
        writeString(out, player.name);
        out += ", \"level\": " + std::to_string(player.level);
        out += ", \"throwsLeft\": " + std::to_string(player.throwsLeft) + ", \"entries\": [";
        for (std::size_t i = 0; i < player.entries.size(); ++i) {
            out += i == 0 ? "" : ", ";
            out += player.entries[i] ? std::to_string(*player.entries[i]) : "null";
        }
        out += "]}";
    }
    out += "\n  ],\n";
    // The name boxes of the columns nobody plays keep what they held, as the board shows them.
    out += "  \"absentNames\": [";
    for (int p = g.playerCount + 1; p <= kMaxPlayers; ++p) {
        out += p == g.playerCount + 1 ? "" : ", ";
        writeString(out, g.players[p - 1].name);
    }
    out += "],\n";
    out += std::string("  \"thrown\": ") + boolText(g.thrown) + ",\n";
    out += std::string("  \"canHold\": ") + boolText(g.canHold) + ",\n";
    out += std::string("  \"mayChoose\": ") + boolText(g.mayChoose) + ",\n";
    out += "  \"dice\": [";
    for (std::size_t k = 0; k < g.dice.size(); ++k) {
        out += k == 0 ? "" : ", ";
        out += "{\"face\": " + std::to_string(g.dice[k].face) +
               ", \"held\": " + boolText(g.dice[k].held) + "}";
    }
    out += "],\n";
    if (g.undoPlayer == -1) {
        out += "  \"undo\": null,\n";
    } else {
        out += "  \"undo\": {\"player\": " + std::to_string(g.undoPlayer) +
               ", \"row\": " + std::to_string(g.undoRow) + "},\n";
    }
    if (!g.decisions.empty()) {
        out += "  \"decisions\": ";
        writeString(out, g.decisions);
        out += ",\n";
    }
    out += std::string("  \"soundOff\": ") + boolText(g.soundOff) + "\n}\n";
    return out;
}

std::optional<SavedGame> parseSavedGame(std::string_view text, std::string *why)
{
    try {
        const Json document = JsonReader(text).document();
        Fields top(document, "save");
        // The version first: a newer file is refused as such, whatever else it holds.
        const int version = top.integer("version", 1, std::numeric_limits<int>::max());
        if (version > kSavedGameVersion) {
            fail("saved by a newer version (" + std::to_string(version) + ")");
        }
        SavedGame g;
        g.playerCount = top.integer("playerCount", 1, kMaxPlayers);
        g.currentPlayer = top.integer("currentPlayer", 1, g.playerCount);
        const Json &players = top.array("players", std::size_t(g.playerCount));
        for (int p = 1; p <= g.playerCount; ++p) {
            const std::string where = "player " + std::to_string(p);
            Fields f(players.items[std::size_t(p - 1)], where);
            SavedPlayer &player = g.players[p - 1];
            player.name = f.member("name", Json::Kind::String).text;
            // A save from before the computer players has a person in every seat.
            if (version >= 2) {
                player.level = f.integer("level", 0, kComputerLevels);
            }
            player.throwsLeft = f.integer("throwsLeft", 0, mostThrows(kCategoriesPerPlayer));
            const Json &entries = f.array("entries", kCategoriesPerPlayer);
            for (std::size_t i = 0; i < entries.items.size(); ++i) {
                const Json &entry = entries.items[i];
                if (entry.kind == Json::Kind::Int) {
                    player.entries[i] = int(entry.integer);
                } else if (entry.kind != Json::Kind::Null) {
                    fail(where + " has an entry that is not a number");
                }
            }
            f.done();
        }
        const Json &absent = top.array("absentNames", std::size_t(kMaxPlayers - g.playerCount));
        for (std::size_t i = 0; i < absent.items.size(); ++i) {
            if (absent.items[i].kind != Json::Kind::String) {
                fail("an absent player's name is not a text");
            }
            g.players[std::size_t(g.playerCount) + i].name = absent.items[i].text;
        }
        g.thrown = top.boolean("thrown");
        g.canHold = version >= 3 ? top.boolean("canHold") : g.thrown;
        g.mayChoose = top.boolean("mayChoose");
        const Json &dice = top.array("dice", kDice);
        for (std::size_t k = 0; k < dice.items.size(); ++k) {
            Fields f(dice.items[k], "die " + std::to_string(k + 1));
            g.dice[k].face = f.integer("face", 0, 6);
            g.dice[k].held = f.boolean("held");
            f.done();
        }
        if (const Json *undo = top.optionalObject("undo")) {
            Fields f(*undo, "undo");
            g.undoPlayer = f.integer("player", 1, kMaxPlayers);
            g.undoRow = f.integer("row", 1, 21);
            f.done();
        }
        if (const Json *decisions = top.optional("decisions", Json::Kind::String)) {
            g.decisions = decisions->text;
        }
        g.soundOff = top.boolean("soundOff");
        top.done();
        if (std::string wrong = inconsistencyOf(g); !wrong.empty()) {
            fail(std::move(wrong));
        }
        return g;
    } catch (const BadSave &bad) {
        if (why) {
            *why = bad.why;
        }
        return std::nullopt;
    }
}

SavedGame captureGame(const GameState &s)
{
    SavedGame g;
    g.playerCount = s.PlayerCount;
    g.currentPlayer = s.CurrentPlayer;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        g.players[p - 1].name = s.PlayerName[p];
    }
    for (int p = 1; p <= s.PlayerCount && p <= kMaxPlayers; ++p) {
        SavedPlayer &player = g.players[p - 1];
        player.level = s.ComputerLevel[p];
        player.throwsLeft = s.ThrowsLeft[p];
        for (std::size_t i = 0; i < categories().size(); ++i) {
            const int row = categories()[i].row;
            if (s.UsedTable[p][row] != 0) {
                player.entries[i] = s.ScoreTable[p][row];
            }
        }
    }
    g.thrown = s.Thrown != 0;
    // Every die is thrown by the first throw of a turn, so one of them tells for all.
    g.canHold = g.thrown && s.DieWork[1] != 0;
    g.mayChoose = s.MayChoose != 0;
    for (int k = 1; k <= kDice; ++k) {
        g.dice[k - 1] = {s.DieValue[k], s.DieHeld[k] != 0};
    }
    if (s.UndoPlayer >= 1) {
        g.undoPlayer = s.UndoPlayer;
        g.undoRow = s.UndoRow;
    }
    g.soundOff = s.SoundOff != 0;
    return g;
}

void restoreGame(const SavedGame &g, GameState &s)
{
    s.PlayerCount = g.playerCount;
    s.CurrentPlayer = g.currentPlayer;
    for (auto &column : s.ScoreTable) {
        column.fill(0);
    }
    for (auto &column : s.UsedTable) {
        column.fill(0);
    }
    for (int p = 1; p <= kMaxPlayers; ++p) {
        s.ThrowsLeft[p] = static_cast<std::int16_t>(g.players[p - 1].throwsLeft);
        // A name from before names were limited is cut as a name box would cut it.
        s.PlayerName[p] = clipName(g.players[p - 1].name);
        // Nobody plays the columns beyond the count, so no computer either.
        s.ComputerLevel[p] = p <= g.playerCount ? g.players[p - 1].level : 0;
        if (p > g.playerCount) {
            continue;
        }
        const SavedPlayer &player = g.players[p - 1];
        for (std::size_t i = 0; i < categories().size(); ++i) {
            if (player.entries[i]) {
                const int row = categories()[i].row;
                s.UsedTable[p][row] = 1;
                s.ScoreTable[p][row] = static_cast<std::int16_t>(*player.entries[i]);
            }
        }
    }
    s.ThrowsLeft[5] = s.ThrowsLeft[6] = kThrowsPerTurn;
    for (int k = 1; k <= kDice; ++k) {
        s.DieValue[k] = g.dice[k - 1].face;
        s.DieWork[k] = g.canHold ? g.dice[k - 1].face : 0;
        s.DieHeld[k] = g.dice[k - 1].held ? 1 : 0;
    }
    s.MayChoose = g.mayChoose ? 1 : 0;
    s.Thrown = g.thrown ? 1 : 0;
    s.UndoPlayer = g.undoPlayer;
    s.UndoRow = g.undoRow;
    const int undoIndex = categoryIndexOfRow(g.undoRow);
    s.UndoCell = undoIndex >= 0 ? categories()[std::size_t(undoIndex)].cell : 0;
    s.SoundOff = g.soundOff ? 1 : 0;
}

std::string continueCaption(const SavedGame &g, const TextLookup &translate)
{
    const auto text = [&translate](const char *english) { return lookUp(translate, english); };
    auto nameOf = [&](int p) {
        const std::string &name = g.players[p - 1].name;
        return name.empty()
                   ? fillPattern(text(HEXAROLL_TR_NOOP("Game", "Player %1")), {std::to_string(p)})
                   : name;
    };
    std::string names;
    for (int p = 1; p <= g.playerCount; ++p) {
        names += p == 1 ? "" : ", ";
        names += nameOf(p);
    }
    const int round = g.players[g.currentPlayer - 1].entryCount() + 1;
    const char *pattern = g.mayChoose
                              ? HEXAROLL_TR_NOOP("Game", "Continue: %1 — round %2, %3 to choose")
                              : HEXAROLL_TR_NOOP("Game", "Continue: %1 — round %2, %3 to throw");
    return fillPattern(text(pattern), {names, std::to_string(round), nameOf(g.currentPlayer)});
}

LoadedGame loadSavedGame(const std::string &path)
{
    LoadedGame loaded;
    const FileRead file = readRegularFile(path, kMaxFileBytes);
    if (file.status == FileReadStatus::Missing) {
        return loaded;
    }
    if (file.status == FileReadStatus::Read) {
        loaded.game = parseSavedGame(file.text, &loaded.why);
    } else {
        loaded.why = "the file cannot be read, is not a regular file or is too large";
    }
    if (loaded.game) {
        loaded.status = SavedGameStatus::Loaded;
        return loaded;
    }
    // Every file set aside is kept, under a number of its own: none is replaced by a later one.
    if (std::optional<std::string> aside = moveAsideNumbered(path, path + kBadSaveSuffix)) {
        loaded.status = SavedGameStatus::SetAside;
        loaded.asideAs = std::move(*aside);
    } else {
        // It stays where it is, untouched, and is not offered.
        loaded.status = SavedGameStatus::LeftInPlace;
    }
    return loaded;
}

bool writeSavedGame(const std::string &path, const SavedGame &game)
{
    return replaceFileAtomically(path, formatSavedGame(game));
}

bool removeSavedGame(const std::string &path)
{
    return removeFileDurably(path);
}

} // namespace hexaroll
