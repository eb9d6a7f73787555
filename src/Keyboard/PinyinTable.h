#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace Vkbd {

// Toneless pinyin syllables and their characters, most frequent first ("ni" -> 你拟尼...). The
// table text has one syllable a line: the syllable, a tab, its characters; "#" starts a comment.
class PinyinTable
{
public:
    // What typed letters offer: the candidates, and how many of the letters choosing one of them
    // uses up (the letters of the syllable it stands for).
    struct Match
    {
        int consumed = 0;
        QStringList candidates;
    };

    // The table compiled into the program (":/Pinyin/pinyin.txt"), read on first use.
    static const PinyinTable &builtIn();

    PinyinTable() = default;
    explicit PinyinTable(const QString &text);

    int syllableCount() const { return m_syllables.size(); }
    bool contains(const QString &syllable) const { return m_chars.contains(syllable); }

    // The candidates for `letters` (lower case, as typed): those of the longest syllable the
    // letters begin with; when they begin with none, those of every syllable that begins with
    // all the letters (a syllable not finished yet), taken in turn, one character of each; no
    // candidates when neither exists.
    Match match(const QString &letters) const;

private:
    QHash<QString, QString> m_chars;
    QStringList m_syllables; // sorted
};

} // namespace Vkbd
