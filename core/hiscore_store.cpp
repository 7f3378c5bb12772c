#include "hiscore_store.h"

#include "atomic_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

namespace hexaroll {

namespace {

// hi.dat is ten short lines; anything past this is not a list the game wrote, and reading
// it whole would only cost memory.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// The first ten lines; `rest` gets the text after them.
std::vector<std::string_view> splitLines(std::string_view text, std::string_view *rest = nullptr)
{
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < 2 * kHiscorePlaces) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            text = {};
            break;
        }
        text.remove_prefix(end + 1);
    }
    if (rest) {
        *rest = lines.size() < 2 * kHiscorePlaces ? std::string_view{} : text;
    }
    return lines;
}

bool allBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string_view unquote(std::string_view field)
{
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
        return field.substr(1, field.size() - 2);
    }
    return field;
}

std::string_view trimBlanks(std::string_view field)
{
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) {
        field.remove_prefix(1);
    }
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) {
        field.remove_suffix(1);
    }
    return field;
}

// A name as the list keeps it. A carriage return left inside a name (a file whose lines end in
// CR CR LF, say) is read as the blank the writer would turn it into, so a name reads back the
// same after every save.
std::string nameField(std::string_view line)
{
    std::string name(unquote(line));
    for (char &c : name) {
        if (c == '\r') {
            c = ' ';
        }
    }
    return name;
}

bool parseScore(std::string_view field, int &score)
{
    field = trimBlanks(field);
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
    }
    if (field.empty()) {
        return false;
    }
    std::int16_t value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc{} || end != field.data() + field.size()) {
        return false;
    }
    score = value;
    return true;
}

} // namespace

HiscoreList resetHiscoreList()
{
    HiscoreList list;
    for (HiscoreEntry &e : list) {
        e = {kResetName, 0};
    }
    return list;
}

HiscoreList parseHiscores(std::string_view text)
{
    HiscoreList list = resetHiscoreList();
    const std::vector<std::string_view> lines = splitLines(text);
    for (int j = 0; j < kHiscorePlaces; ++j) {
        const std::size_t nameLine = 2 * static_cast<std::size_t>(j);
        int score = 0;
        if (nameLine + 1 < lines.size() && parseScore(lines[nameLine + 1], score)) {
            list[j] = {nameField(lines[nameLine]), score};
        }
    }
    // A damaged place reads as the reset entry where it stands, and a file may have been edited
    // by hand: merging results expects the best first, so the list is put in order of score.
    // Stable, so equal scores keep the order of the file.
    std::stable_sort(list.begin(), list.end(), [](const HiscoreEntry &a, const HiscoreEntry &b) {
        return a.score > b.score;
    });
    return list;
}

bool hiscoreTextDamaged(std::string_view text)
{
    std::string_view rest;
    const std::vector<std::string_view> lines = splitLines(text, &rest);
    int readable = 0;
    for (std::size_t nameLine = 0; nameLine + 1 < lines.size(); nameLine += 2) {
        int score = 0;
        if (parseScore(lines[nameLine + 1], score)) {
            ++readable;
        } else if (!allBlank(lines[nameLine]) || !allBlank(lines[nameLine + 1])) {
            return true; // two blank lines hold nothing to lose
        }
    }
    // A name line left without its score line is a file cut short, unless it is all there is.
    return !allBlank(rest) || (readable == 0 && !allBlank(text));
}

std::string formatHiscores(const HiscoreList &list)
{
    std::string text;
    for (const HiscoreEntry &e : list) {
        std::string name = e.name;
        for (char &c : name) {
            if (c == '\r' || c == '\n') {
                c = ' ';
            }
        }
        text += '"';
        text += name;
        text += "\"\r\n";
        text += std::to_string(e.score);
        text += "\r\n";
    }
    return text;
}

HiscoreRead loadHiscoreFile(const std::string &path)
{
    HiscoreRead read;
    FileRead file = readRegularFile(path, kMaxFileBytes);
    switch (file.status) {
    case FileReadStatus::Read:
        read.status = HiscoreFileStatus::Read;
        read.list = parseHiscores(file.text);
        read.text = std::move(file.text);
        break;
    case FileReadStatus::Missing:
        read.status = HiscoreFileStatus::Missing;
        break;
    case FileReadStatus::Unreadable:
        read.status = HiscoreFileStatus::Unreadable;
        break;
    }
    return read;
}

HiscoreList readHiscoreFile(const std::string &path)
{
    return loadHiscoreFile(path).list;
}

bool writeHiscoreFile(const std::string &path, const HiscoreList &list)
{
    return replaceFileAtomically(path, formatHiscores(list));
}

HiscoreList hiscoresOf(const GameState &s)
{
    HiscoreList list;
    for (int j = 1; j <= kHiscorePlaces; ++j) {
        list[j - 1] = {s.HiName[j], s.HiScore[j]};
    }
    return list;
}

void setHiscores(GameState &s, const HiscoreList &list)
{
    for (int j = 1; j <= kHiscorePlaces; ++j) {
        s.HiName[j] = list[j - 1].name;
        s.HiScore[j] = static_cast<std::int16_t>(list[j - 1].score);
    }
}

void LoadHiscores(GameState &s, const std::string &path)
{
    setHiscores(s, readHiscoreFile(path));
}

bool mergeResults(HiscoreList &list, const std::vector<HiscoreEntry> &results)
{
    bool changed = false;
    for (const HiscoreEntry &result : results) {
        int total = result.score;
        std::string name = result.name;
        for (HiscoreEntry &place : list) {
            if (total > place.score) {
                changed = true;
                std::swap(total, place.score);
                std::swap(name, place.name);
            }
        }
    }
    return changed;
}

bool InsertResults(GameState &s, const std::array<int, 4> &totals,
                   const std::array<std::string, 4> &names)
{
    std::vector<HiscoreEntry> results;
    for (int i = 0; i < 4; ++i) {
        results.push_back({names[i], totals[i]});
    }
    HiscoreList list = hiscoresOf(s);
    const bool changed = mergeResults(list, results);
    setHiscores(s, list);
    return changed;
}

bool SaveHiscores(const GameState &s, const std::string &path)
{
    return writeHiscoreFile(path, hiscoresOf(s));
}

std::string hiscoreRowText(const HiscoreEntry &e)
{
    return std::to_string(e.score) + "  " + e.name;
}

// ---- Results on their way into hi.dat

namespace {

constexpr std::string_view kPendingHeader = "Hexaroll results 1";

std::vector<std::string_view> allLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return {}; // every line of the file ends in a line feed: this one is torn
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool isChecksum(std::string_view field)
{
    return !field.empty() && field.size() <= 40 &&
           std::all_of(field.begin(), field.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-';
           });
}

// "none" or a checksum after the key and a blank.
bool optionalChecksum(std::string_view line, std::string_view key,
                      std::optional<std::string> &value)
{
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') {
        return false;
    }
    const std::string_view field = line.substr(key.size() + 1);
    if (field == "none") {
        value.reset();
        return true;
    }
    if (!isChecksum(field)) {
        return false;
    }
    value = std::string(field);
    return true;
}

} // namespace

std::string textChecksum(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    char out[48];
    std::snprintf(out, sizeof out, "%zx-%016llx", text.size(),
                  static_cast<unsigned long long>(hash));
    return out;
}

std::string formatPendingResults(const PendingResults &pending)
{
    std::string text(kPendingHeader);
    text += "\nsave ";
    text += pending.save.value_or("none");
    text += "\nafter ";
    text += pending.after.value_or("none");
    text += '\n';
    for (const HiscoreEntry &result : pending.results) {
        std::string name = result.name;
        for (char &c : name) {
            if (c == '\r' || c == '\n') {
                c = ' ';
            }
        }
        text += std::to_string(result.score);
        text += ' ';
        text += name;
        text += '\n';
    }
    return text;
}

std::optional<PendingResults> parsePendingResults(std::string_view text)
{
    const std::vector<std::string_view> lines = allLines(text);
    PendingResults pending;
    if (lines.size() < 3 || lines[0] != kPendingHeader ||
        !optionalChecksum(lines[1], "save", pending.save) ||
        !optionalChecksum(lines[2], "after", pending.after)) {
        return std::nullopt;
    }
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::size_t blank = lines[i].find(' ');
        int score = 0;
        if (blank == std::string_view::npos || !parseScore(lines[i].substr(0, blank), score)) {
            return std::nullopt;
        }
        pending.results.push_back({std::string(lines[i].substr(blank + 1)), score});
    }
    return pending;
}

HiscoreStore::HiscoreStore(std::string path) : m_path(std::move(path)) {}

void HiscoreStore::setSavedGame(std::string path, std::function<bool()> settle)
{
    m_savePath = std::move(path);
    m_settle = std::move(settle);
}

std::optional<std::string> HiscoreStore::saveChecksum() const
{
    if (m_savePath.empty()) {
        return std::nullopt;
    }
    const FileRead save = readRegularFile(m_savePath, kMaxFileBytes);
    if (save.status != FileReadStatus::Read) {
        return std::nullopt;
    }
    return textChecksum(save.text);
}

void HiscoreStore::dropSave(const std::optional<std::string> &checksum)
{
    // Only the finished game's own save: a file that differs is a game begun since.
    if (checksum && saveChecksum() == checksum) {
        removeFileDurably(m_savePath);
    }
}

std::optional<PendingResults> HiscoreStore::waiting()
{
    std::optional<PendingResults> pending;
    const FileRead file = readRegularFile(pendingPath(), kMaxFileBytes);
    if (file.status == FileReadStatus::Read) {
        pending = parsePendingResults(file.text);
    }
    if (file.status != FileReadStatus::Missing && !pending) {
        // Not a file this program wrote whole: kept for a look, out of the way.
        moveAsideNumbered(pendingPath(), pendingPath() + ".bad");
    }
    if (m_unwritten) {
        if (!pending) {
            pending = PendingResults{};
        }
        pending->results.insert(pending->results.end(), m_unwritten->results.begin(),
                                m_unwritten->results.end());
        // The save of results never written down is still there; an older file's is gone.
        pending->save = m_unwritten->save;
        pending->after.reset();
    }
    return pending;
}

ResultsFate HiscoreStore::enter(PendingResults pending, HiscoreList *shown, bool *changed)
{
    const HiscoreRead now = loadHiscoreFile(m_path);
    m_unreadable = now.status == HiscoreFileStatus::Unreadable;
    if (pending.after && now.status == HiscoreFileStatus::Read &&
        textChecksum(now.text) == *pending.after) {
        // A program ended after writing hi.dat and before removing the pending file: the
        // results are in.
        dropSave(pending.save);
        removeFileDurably(pendingPath());
        m_unwritten.reset();
        if (shown) {
            *shown = now.list;
        }
        return ResultsFate::Stored;
    }
    if (m_unreadable) {
        pending.after.reset();
        if (shown) {
            *changed = mergeResults(*shown, pending.results);
        }
        if (replaceFileAtomically(pendingPath(), formatPendingResults(pending))) {
            dropSave(pending.save);
            m_unwritten.reset();
            return ResultsFate::Kept;
        }
        m_unwritten = std::move(pending);
        return ResultsFate::NotStored;
    }
    HiscoreList merged = now.list;
    const bool mergedChanged = mergeResults(merged, pending.results);
    const std::string after = formatHiscores(merged);
    pending.after = textChecksum(after);
    const bool written = replaceFileAtomically(pendingPath(), formatPendingResults(pending));
    if (written) {
        dropSave(pending.save);
    }
    if (shown) {
        *shown = merged;
        *changed = mergedChanged;
    }
    if (setAsideIfDamaged(now) && replaceFileAtomically(m_path, after)) {
        if (!written) {
            // Nothing was written down beside hi.dat (the folder took hi.dat but not the
            // pending file): the save goes only now that hi.dat holds the results.
            dropSave(pending.save);
        }
        removeFileDurably(pendingPath());
        m_unwritten.reset();
        return ResultsFate::Stored;
    }
    if (written) {
        m_unwritten.reset();
        return ResultsFate::Kept;
    }
    m_unwritten = std::move(pending);
    return ResultsFate::NotStored;
}

bool HiscoreStore::finishPending()
{
    if (m_readOnly) {
        return true;
    }
    std::optional<PendingResults> pending = waiting();
    return !pending || enter(std::move(*pending), nullptr, nullptr) == ResultsFate::Stored;
}

HiscoreRead HiscoreStore::load()
{
    finishPending();
    HiscoreRead read = loadHiscoreFile(m_path);
    m_unreadable = read.status == HiscoreFileStatus::Unreadable;
    return read;
}

ResultsFate HiscoreStore::storeResults(const std::vector<HiscoreEntry> &results, HiscoreList &list,
                                       bool &changed)
{
    changed = false;
    if (m_readOnly) {
        changed = mergeResults(list, results);
        return ResultsFate::ReadOnly;
    }
    // Nothing is on its way to the save any more; whether its latest state reached it.
    const bool saveCurrent = m_settle ? m_settle() : true;
    finishPending();
    PendingResults pending = waiting().value_or(PendingResults{});
    // Whatever an older pending file said hi.dat would hold, it does not hold these.
    pending.after.reset();
    pending.results.insert(pending.results.end(), results.begin(), results.end());
    pending.save = saveChecksum();
    // A save that is missing, or older than the game's last move before its end, is no game
    // to continue and enter the last move again.
    const bool continuable = saveCurrent && pending.save.has_value();
    const ResultsFate fate = enter(std::move(pending), &list, &changed);
    return fate == ResultsFate::NotStored && !continuable ? ResultsFate::Lost : fate;
}

bool HiscoreStore::setAsideIfDamaged(const HiscoreRead &now)
{
    if (now.status != HiscoreFileStatus::Read || !hiscoreTextDamaged(now.text)) {
        return true;
    }
    // Every damaged file is kept under a name of its own: none replaces one set aside before.
    const std::optional<std::string> aside =
        moveAsideNumbered(m_path, m_path + kDamagedHiscoreSuffix);
    if (!aside) {
        return false;
    }
    m_setAside = aside;
    return true;
}

std::optional<std::string> HiscoreStore::takeSetAside()
{
    return std::exchange(m_setAside, std::nullopt);
}

const char *HiscoreStore::reset()
{
    if (m_readOnly) {
        return kHiscoreResetReadOnlyMessage;
    }
    const HiscoreRead now = loadHiscoreFile(m_path);
    if (now.status == HiscoreFileStatus::Unreadable) {
        m_unreadable = true;
        return kHiscoreUnreadableMessage;
    }
    m_unreadable = false;
    if (!setAsideIfDamaged(now) || !writeHiscoreFile(m_path, resetHiscoreList())) {
        return kHiscoreResetFailedMessage;
    }
    // Results still waiting are of games before the reset.
    removeFileDurably(pendingPath());
    m_unwritten.reset();
    return nullptr;
}

} // namespace hexaroll
