// Turns the phrase book (a gettext .po file: msgctxt the phrase's name, msgid its English text,
// msgid_plural the English plural, msgstr or msgstr[0] the Japanese) into C++ at build time, so
// that no program reads a catalogue or depends on the machine's locales at run time. Fails, and
// so fails the build, on an entry without a name, with a name used twice or without Japanese.
//   make_phrase_table BOOK.po OUT_HEADER OUT_SOURCE

#include <cctype>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string name, english, englishPlural, japanese;
    int line = 0;
};

// The text between the quotes of `line` from `from` on, with the .po escapes undone.
std::string quoted(const std::string& line, std::size_t from) {
    const std::size_t open = line.find('"', from);
    std::string text;
    for (std::size_t i = open + 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            text += line[i];
            continue;
        }
        const char escaped = line[++i];
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    return text;
}

// `text` as a C++ string literal.
std::string literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + '"';
}

bool isName(const std::string& name) {
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0])))
        return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_phrase_table BOOK.po OUT_HEADER OUT_SOURCE\n";
        return 2;
    }
    std::ifstream book(argv[1]);
    if (!book) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::vector<Entry> entries;
    Entry entry;
    std::string* continued = nullptr; // the field a line of only a string continues
    std::string line;
    int number = 0;
    const auto finish = [&] {
        if (entry.line != 0 && !(entry.name.empty() && entry.english.empty()))
            entries.push_back(entry);
        entry = {};
    };
    while (std::getline(book, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continued = nullptr;
            continue;
        }
        const auto starts = [&line](const char* keyword) { return line.rfind(keyword, 0) == 0; };
        if (starts("msgctxt ")) {
            finish();
            entry.line = number;
            continued = &entry.name;
        } else if (starts("msgid_plural ")) {
            continued = &entry.englishPlural;
        } else if (starts("msgid ")) {
            if (!entry.english.empty() || !entry.japanese.empty())
                finish();
            if (entry.line == 0)
                entry.line = number;
            continued = &entry.english;
        } else if (starts("msgstr[0] ") || starts("msgstr ")) {
            continued = &entry.japanese;
        } else if (starts("msgstr[")) {
            continued = nullptr; // Japanese has one plural form: any other is not read
            continue;
        } else if (line[0] != '"' || !continued) {
            std::cerr << argv[1] << ':' << number << ": not a line of a phrase book\n";
            return 1;
        }
        *continued += quoted(line, line[0] == '"' ? 0 : line.find(' '));
    }
    finish();

    std::set<std::string> names;
    for (const Entry& e : entries) {
        const std::string where = std::string(argv[1]) + ':' + std::to_string(e.line) + ": ";
        if (!isName(e.name)) {
            std::cerr << where << "msgctxt must name the phrase (CamelCase): \"" << e.name
                      << "\"\n";
            return 1;
        }
        if (!names.insert(e.name).second) {
            std::cerr << where << e.name << " is named twice\n";
            return 1;
        }
        if (e.english.empty() || e.japanese.empty()) {
            std::cerr << where << e.name << " lacks its English or its Japanese\n";
            return 1;
        }
    }

    std::ostringstream header;
    header << "// Made by make_phrase_table from the phrase book: do not edit.\n#pragma once\n\n"
              "#include <array>\n#include <cstdint>\n#include <string_view>\n\n"
              "namespace phrases {\n\n// The phrases of the book, by the name its msgctxt "
              "gives.\nenum class Phrase : std::uint16_t {\n";
    for (const Entry& e : entries)
        header << "    " << e.name << ",\n";
    header << "};\n\n// A phrase's texts: English (and its plural, empty for none) and Japanese.\n"
              "struct PhraseTexts {\n    std::string_view name;\n    std::string_view english;\n"
              "    std::string_view englishPlural;\n    std::string_view japanese;\n};\n\n"
              "inline constexpr std::size_t kPhraseCount = "
           << entries.size()
           << ";\nextern const std::array<PhraseTexts, kPhraseCount> kPhraseTexts;\n\n"
              "} // namespace phrases\n";
    std::ostringstream source;
    source << "// Made by make_phrase_table from the phrase book: do not edit.\n"
              "#include \"phrases/phrase_table.h\"\n\nnamespace phrases {\n\n"
              "const std::array<PhraseTexts, kPhraseCount> kPhraseTexts{{\n";
    for (const Entry& e : entries)
        source << "    {" << literal(e.name) << ", " << literal(e.english) << ", "
               << literal(e.englishPlural) << ", " << literal(e.japanese) << "},\n";
    source << "}};\n\n} // namespace phrases\n";

    for (const auto& [path, text] : {std::pair{argv[2], header.str()}, {argv[3], source.str()}}) {
        std::ofstream out(path, std::ios::trunc);
        out << text;
        if (!out) {
            std::cerr << path << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
