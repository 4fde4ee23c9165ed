#include "core/passwords.h"

#include <sodium.h>

#include <array>
#include <string_view>
#include <utility>

#include "core/event_loop.h"
#include "core/game.h"
#include "core/log.h"
#include "core/text.h"

namespace core {

namespace {

// The substitution table. Turn files carry passwords scrambled with it, so it is part of the
// file format: changing one code makes every stored password unreadable.
constexpr std::array<std::pair<char, std::string_view>, kPasswordTableSize> kPasswordTable = {{
    {' ', "Y2j"},  {'!', "jWn"},  {'"', "j1V"}, {'#', "3pf"}, {'$', "RM0"}, {'%', "84U"},
    {'&', "1PT"},  {'\'', "r1j"}, {'(', "kcE"}, {')', "Xs9"}, {'*', "eMN"}, {'+', "q57"},
    {',', "zU6"},  {'-', "6d5"},  {'.', "HeX"}, {'/', "aCP"}, {'0', "vJM"}, {'1', "1WQ"},
    {'2', "fGC"},  {'3', "sIr"},  {'4', "6Bz"}, {'5', "kqq"}, {'6', "caa"}, {'7', "3Gf"},
    {'8', "iSz"},  {'9', "rlN"},  {':', "gJH"}, {';', "HXM"}, {'<', "4b1"}, {'=', "CDG"},
    {'>', "XQ9"},  {'?', "ojY"},  {'@', "2dR"}, {'A', "glZ"}, {'B', "l1T"}, {'C', "PMk"},
    {'D', "MuF"},  {'E', "TB8"},  {'F', "FzK"}, {'G', "veX"}, {'H', "yXp"}, {'I', "4JA"},
    {'J', "wzr"},  {'K', "fmA"},  {'L', "9po"}, {'M', "q9s"}, {'N', "IQI"}, {'O', "NkZ"},
    {'P', "ukV"},  {'Q', "5XA"},  {'R', "xph"}, {'S', "45Q"}, {'T', "Z9o"}, {'U', "Sfy"},
    {'V', "gwZ"},  {'W', "UCX"},  {'X', "C5d"}, {'Y', "ekH"}, {'Z', "DmK"}, {'[', "IVb"},
    {'\\', "En5"}, {']', "TY4"},  {'^', "b8a"}, {'_', "ic2"}, {'a', "t2o"}, {'b', "Qs9"},
    {'c', "Wol"},  {'d', "Dnq"},  {'e', "YNl"}, {'f', "2ir"}, {'g', "rQS"}, {'h', "LR1"},
    {'i', "qjM"},  {'j', "NaI"},  {'k', "t2h"}, {'l', "Lc4"}, {'m', "6X8"}, {'n', "gyk"},
    {'o', "zzc"},  {'p', "RH3"},  {'q', "aIx"}, {'r', "PBr"}, {'s', "ReH"}, {'t', "sTT"},
    {'u', "8gd"},  {'v', "G4f"},  {'w', "G2B"}, {'x', "26q"}, {'y', "ScJ"}, {'z', "aoI"},
    {'{', "BYG"},  {'}', "BXX"},
}};

// The cost of one hash: the library's setting for a password typed at a prompt (a few tenths of
// a second, 64 MiB for the moment). A turn file travels to the other player, and people use one
// password for many things: each guess at the password in a file should cost what typing it
// costs. The text a hash is kept in names its cost.
constexpr unsigned long long kHashOperations = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kHashMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE;
// The cost files saved before carry: the library's least. Their hashes are still checked.
constexpr unsigned long long kOlderHashOperations = crypto_pwhash_OPSLIMIT_MIN;
constexpr std::size_t kOlderHashMemory = crypto_pwhash_MEMLIMIT_MIN;

// The mark every hash text begins with; the scrambling table turns a "$" into a code.
constexpr char kHashMark = '$';

bool sodium_ready() {
    // Safe to call again: it returns 1 once the library is ready.
    return sodium_init() >= 0;
}

void yield(Game& game) {
    if (EventLoop* loop = game.event_loop()) loop->do_events();
}

// The code of a table character, or an empty view for a character the table does not cover.
std::string_view code_of(char plain) {
    for (const auto& [character, code] : kPasswordTable) {
        if (character == plain) return code;
    }
    return {};
}

}  // namespace

std::string Encrypt_String(Game& game, std::string_view text) {
    Log_Trace(game, "** Encrypt...");
    std::string result;
    result.reserve(text.size() * 3);
    for (const char c : text) {
        yield(game);
        const std::string_view code = code_of(c);
        if (code.empty()) {
            result.push_back(c);
        } else {
            result.append(code);
        }
        yield(game);
    }
    return result;
}

std::string Decrypt_String(Game& game, std::string_view text) {
    Log_Trace(game, "** Decrypt...");
    std::string result;
    for (std::size_t pos = 0; pos < text.size(); pos += 3) {
        yield(game);
        const std::string_view group = text.substr(pos, 3);
        bool found = false;
        for (const auto& [character, code] : kPasswordTable) {
            if (code == group) {
                result.push_back(character);
                found = true;
                break;
            }
        }
        if (!found) result.append(group);
        yield(game);
    }
    return result;
}

std::vector<std::pair<char, std::string>> Password_Table() {
    std::vector<std::pair<char, std::string>> table;
    table.reserve(kPasswordTable.size());
    for (const auto& [character, code] : kPasswordTable)
        table.emplace_back(character, std::string(code));
    return table;
}

std::optional<std::string> Hash_Password(std::string_view typed) {
    const std::string password = Trim(typed);
    if (password.empty()) return std::string();
    if (!sodium_ready()) return std::nullopt;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), kHashOperations,
                          kHashMemory) != 0) {
        return std::nullopt;
    }
    return std::string(hash.data());
}

bool Is_Password_Hash(std::string_view stored) {
    return !stored.empty() && stored.front() == kHashMark;
}

bool Password_Matches(Game& game, std::string_view stored, std::string_view typed) {
    const std::string password = Trim(typed);
    if (!Is_Password_Hash(stored)) return password == Trim(Decrypt_String(game, stored));
    if (password.empty() || !sodium_ready() || stored.size() >= crypto_pwhash_STRBYTES) {
        return false;
    }
    // The library reads a terminated text. A file names the cost of its hash: one of another
    // cost than the game's own or the older one is refused unchecked, or a file could make a load
    // spend any time and memory it liked.
    const std::string hash(stored);
    if (crypto_pwhash_str_needs_rehash(hash.c_str(), kHashOperations, kHashMemory) != 0 &&
        crypto_pwhash_str_needs_rehash(hash.c_str(), kOlderHashOperations, kOlderHashMemory) != 0) {
        return false;
    }
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::optional<std::string> Hashed_Form(Game& game, std::string_view stored) {
    if (stored.empty() || Is_Password_Hash(stored)) return std::string(stored);
    return Hash_Password(Decrypt_String(game, stored));
}

}  // namespace core
