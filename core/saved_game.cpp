#include "saved_game.h"

#include "atomic_file.h"
#include "saved_game_check.h"
#include "strict_json.h"
#include "translatable.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace hexaroll {

using nlohmann::json;

namespace {

// A save is a few hundred bytes; a file far larger is not one the game wrote.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

struct BadSave
{
    std::string why;
};

[[noreturn]] void fail(std::string why)
{
    throw BadSave{std::move(why)};
}

// Parses the text as JSON and refuses, while it is read, what JSON allows but a save never
// holds: a key twice in one object (the parser would keep the last), a number that is not a
// whole number or is beyond an int, nesting deeper than a save's.
json parseStrictly(std::string_view text)
{
    try {
        return parseStrictJson(text);
    } catch (const StrictJsonError &e) {
        fail(e.endsEarly ? std::string("the save ends early") : e.why);
    }
}

// Reads the members of one object: every key asked for must be there with the right type, and
// no key may be left over. Every number in the document is already known to be an int.
class Fields
{
public:
    using Kind = bool (*)(const json &);
    static constexpr Kind kInteger = [](const json &v) { return v.is_number_integer(); };
    static constexpr Kind kBoolean = [](const json &v) { return v.is_boolean(); };
    static constexpr Kind kText = [](const json &v) { return v.is_string(); };
    static constexpr Kind kArray = [](const json &v) { return v.is_array(); };
    static constexpr Kind kObjectOrNull = [](const json &v) {
        return v.is_object() || v.is_null();
    };

    Fields(const json &object, std::string where) : m_object(object), m_where(std::move(where))
    {
        if (!object.is_object()) {
            fail(m_where + " is not an object");
        }
    }

    // A member that may be left out; of the given kind when it is there.
    const json *optional(const char *key, Kind kind)
    {
        const auto it = m_object.find(key);
        if (it == m_object.end()) {
            return nullptr;
        }
        if (!kind(*it)) {
            fail(m_where + "." + key + " has the wrong kind");
        }
        ++m_used;
        return &*it;
    }

    const json &member(const char *key, Kind kind)
    {
        const json *value = optional(key, kind);
        if (!value) {
            fail(m_where + "." + key + " is missing");
        }
        return *value;
    }

    int integer(const char *key, int low, int high)
    {
        const int v = member(key, kInteger).get<int>();
        if (v < low || v > high) {
            fail(m_where + "." + key + " is out of range");
        }
        return v;
    }

    bool boolean(const char *key) { return member(key, kBoolean).get<bool>(); }

    const std::string &text(const char *key)
    {
        return member(key, kText).get_ref<const std::string &>();
    }

    const json &array(const char *key, std::size_t size)
    {
        const json &a = member(key, kArray);
        if (a.size() != size) {
            fail(m_where + "." + key + " does not have " + std::to_string(size) + " entries");
        }
        return a;
    }

    void done() const
    {
        if (m_used != m_object.size()) {
            fail(m_where + " has keys this version does not know");
        }
    }

private:
    const json &m_object;
    std::string m_where;
    std::size_t m_used = 0;
};

// ---- Writing. The layout is fixed, one key of the save a line and a player a line, so that a
// save is easy to read and one game always gives the same bytes; the library writes the texts.

// A text as JSON writes it. One that is not UTF-8 (no name box makes one) is written with U+FFFD
// in place of its bad bytes, so that the save stays one the game reads back.
std::string quoted(const std::string &text)
{
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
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
        out += "    {\"name\": " + quoted(player.name) +
               ", \"level\": " + std::to_string(player.level);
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
        out += quoted(g.players[p - 1].name);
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
        out += "  \"decisions\": " + quoted(g.decisions) + ",\n";
    }
    out += std::string("  \"soundOff\": ") + boolText(g.soundOff) + "\n}\n";
    return out;
}

std::optional<SavedGame> parseSavedGame(std::string_view text, std::string *why)
{
    try {
        const json document = parseStrictly(text);
        Fields top(document, "save");
        // The version first: a newer file is refused as such, whatever else it holds.
        const int version = top.integer("version", 1, std::numeric_limits<int>::max());
        if (version > kSavedGameVersion) {
            fail("saved by a newer version (" + std::to_string(version) + ")");
        }
        SavedGame g;
        g.playerCount = top.integer("playerCount", 1, kMaxPlayers);
        g.currentPlayer = top.integer("currentPlayer", 1, g.playerCount);
        const json &players = top.array("players", std::size_t(g.playerCount));
        for (int p = 1; p <= g.playerCount; ++p) {
            const std::string where = "player " + std::to_string(p);
            Fields f(players[std::size_t(p - 1)], where);
            SavedPlayer &player = g.players[p - 1];
            player.name = f.text("name");
            // A save from before the computer players has a person in every seat.
            if (version >= 2) {
                player.level = f.integer("level", 0, kComputerLevels);
            }
            player.throwsLeft = f.integer("throwsLeft", 0, mostThrows(kCategoriesPerPlayer));
            const json &entries = f.array("entries", kCategoriesPerPlayer);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].is_number_integer()) {
                    player.entries[i] = entries[i].get<int>();
                } else if (!entries[i].is_null()) {
                    fail(where + " has an entry that is not a number");
                }
            }
            f.done();
        }
        const json &absent = top.array("absentNames", std::size_t(kMaxPlayers - g.playerCount));
        for (std::size_t i = 0; i < absent.size(); ++i) {
            if (!absent[i].is_string()) {
                fail("an absent player's name is not a text");
            }
            g.players[std::size_t(g.playerCount) + i].name = absent[i].get<std::string>();
        }
        g.thrown = top.boolean("thrown");
        g.canHold = version >= 3 ? top.boolean("canHold") : g.thrown;
        g.mayChoose = top.boolean("mayChoose");
        const json &dice = top.array("dice", kDice);
        for (std::size_t k = 0; k < dice.size(); ++k) {
            Fields f(dice[k], "die " + std::to_string(k + 1));
            g.dice[k].face = f.integer("face", 0, 6);
            g.dice[k].held = f.boolean("held");
            f.done();
        }
        if (const json &undo = top.member("undo", Fields::kObjectOrNull); !undo.is_null()) {
            Fields f(undo, "undo");
            g.undoPlayer = f.integer("player", 1, kMaxPlayers);
            g.undoRow = f.integer("row", 1, 21);
            f.done();
        }
        if (const json *decisions = top.optional("decisions", Fields::kText)) {
            g.decisions = decisions->get<std::string>();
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
