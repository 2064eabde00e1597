#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "phrases/language.h"
#include "phrases/phrase_table.h"

namespace phrases {

// `pattern` with %1 ... %9 replaced by `args` (a placeholder without an argument stays as it is).
std::string format(std::string_view pattern, std::initializer_list<std::string_view> args);

// The phrase in `language`, with its arguments put in.
std::string text(Language language, Phrase phrase,
                 std::initializer_list<std::string_view> args = {});

// The phrase's form for `count` things in `language` (English: its plural unless `count` is 1;
// Japanese has one form), with its arguments put in; the count goes in as an argument too.
std::string counted(Language language, Phrase phrase, long long count,
                    std::initializer_list<std::string_view> args);

// `position` (from 1) as an ordinal: in English "21st", "22nd", "23rd", "11th", spelled out
// ("second") up to `spelledThrough` (at most 5); in Japanese the number, to which each phrase adds
// its own counter ("2枚目", "1番目").
std::string ordinal(Language language, int position, int spelledThrough = 0);

// `count` as a number word: in English spelled out ("a", "two") up to `spelledThrough` (at most
// 4); in Japanese the number.
std::string countWord(Language language, int count, int spelledThrough = 0);

} // namespace phrases
