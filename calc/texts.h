/*
 * Fixed UTF-16 texts that the calculation writes into its caption, messages and report lines, kept
 * as inline constexpr views so every translation unit shares one definition.
 */
#pragma once

#include <string_view>

namespace calc {

// The texts the calculation shows, word for word.
inline constexpr std::u16string_view kCalculateCaption = u"計算の実行&C";
inline constexpr std::u16string_view kCalculatingCaption = u"計算中です";
inline constexpr std::u16string_view kNoSpindleGearMessage =
    u"主軸側歯車の歯数が不明です 計算できません";

inline constexpr std::u16string_view kHeaderPitch = u"加工ピッチ:";
inline constexpr std::u16string_view kHeaderTolerance = u"  誤差:";
inline constexpr std::u16string_view kHeaderColumns =
    u"歯車組み合わせ          実ピッチ   既存ピッチ  誤差";

inline constexpr std::u16string_view kAllFound = u"これで全部です";
inline constexpr std::u16string_view kNoTrain = u"該当する歯車の組み合わせがありません。";
inline constexpr std::u16string_view kExampleLabel = u"新規のギヤ作成例:";
inline constexpr std::u16string_view kTeethLabel = u"  歯数:";
inline constexpr std::u16string_view kProgressMark = u"新規";
inline constexpr std::u16string_view kFiveExamples = u"新規歯車作成5例までです";
// A message of several lines, kept as one view per line so that each can be written with its own
// line break.
inline constexpr std::u16string_view kNothingUpTo200[] = {
    u"歯数200まで試みましたが",
    u"新規ギヤ1個だけでは該当する組み合わせがありません。",
    u"換え歯車の空きボックスに12以上の新規の換え歯車を",
    u"ひとつ増やして実行してみてください。",
};
inline constexpr std::u16string_view kNoMoreUpTo200[] = {
    u"新規ギヤ歯数200まで試みましたが",
    u"該当する歯車の組み合わせは これ以外ありません。",
};

// A carriage return and a line feed, written as one two-unit view.
inline constexpr std::u16string_view kLineEnd = u"\r\n";

} // namespace calc
