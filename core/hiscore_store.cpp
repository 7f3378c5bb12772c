#include "hiscore_store.h"

#include "atomic_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

namespace hexaroll {

namespace {

// hi.dat is ten short lines; anything past this is not a list the game wrote, and reading
// it whole would only cost memory.
constexpr std::size_t kMaxFileBytes = 1 << 20;

std::vector<std::string_view> splitLines(std::string_view text)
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
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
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

HiscoreList readHiscoreFile(const std::string &path)
{
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return resetHiscoreList();
    }
    std::string text;
    char buffer[4096];
    while (text.size() < kMaxFileBytes) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        if (n == 0) {
            break;
        }
        text.append(buffer, n);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        return resetHiscoreList();
    }
    return parseHiscores(text);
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

bool InsertResults(GameState &s, const std::array<int, 4> &totals,
                   const std::array<std::string, 4> &names)
{
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        int total = totals[i];
        std::string name = names[i];
        for (int j = 1; j <= kHiscorePlaces; ++j) {
            if (total > s.HiScore[j]) {
                changed = true;
                const int carried = s.HiScore[j];
                s.HiScore[j] = static_cast<std::int16_t>(total);
                total = carried;
                std::swap(name, s.HiName[j]);
            }
        }
    }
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

} // namespace hexaroll
