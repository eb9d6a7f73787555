/*
 * Turns typed letters into candidate characters. The constructor reads the table text into a hash
 * from syllable to characters and a list of the syllables; match() probes the hash with ever
 * shorter beginnings of the letters and, only when none of them is a syllable, walks the list for
 * syllables that begin with the letters. Hash and list hold the same syllables, and the list must
 * stay sorted for the binary search in match().
 */
#include "Keyboard/PinyinTable.h"

#include "Resource/EmbeddedResources.h"

#include <QFile>

#include <algorithm>

using Vkbd::PinyinTable;

namespace {

constexpr int MaxOpenCandidates = 64;

QStringList characters(const QString &text)
{
    QStringList list;
    for (int i = 0; i < text.size(); ++i) {
        // A character beyond the basic plane is a surrogate pair: keep the two together.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        list << text.mid(i, length);
        i += length - 1;
    }
    return list;
}

} // namespace

const PinyinTable &PinyinTable::builtIn()
{
    static const PinyinTable table = [] {
        EmbeddedResources::init();
        QFile file(QStringLiteral(":/Pinyin/pinyin.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return PinyinTable();
        return PinyinTable(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

PinyinTable::PinyinTable(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        const QString syllable = line.left(tab).trimmed().toLower();
        const QString chars = line.mid(tab + 1).trimmed();
        if (syllable.isEmpty() || chars.isEmpty())
            continue;
        if (!m_chars.contains(syllable))
            m_syllables << syllable;
        // A syllable found on a second line has its characters added behind the first ones, while
        // the list keeps a single entry for it.
        m_chars[syllable] += chars;
    }
    std::sort(m_syllables.begin(), m_syllables.end());
}

PinyinTable::Match PinyinTable::match(const QString &letters) const
{
    Match result;
    // With "ni" in the table but not "nih", the letters "nih" give the characters of "ni" and
    // consumed = 2, so the "h" is left over.
    for (int length = letters.size(); length > 0; --length) {
        const auto found = m_chars.constFind(letters.left(length));
        if (found != m_chars.constEnd()) {
            result.consumed = length;
            result.candidates = characters(found.value());
            return result;
        }
    }
    if (letters.isEmpty())
        return result;
    // Syllables that begin with all the letters: one character of each in turn.
    QList<QStringList> open;
    // In sorted order the syllables sharing a beginning are neighbours, so the walk may stop at
    // the first one without it.
    for (auto it = std::lower_bound(m_syllables.begin(), m_syllables.end(), letters);
         it != m_syllables.end() && it->startsWith(letters); ++it)
        open << characters(m_chars.value(*it));
    // The limit is tested between rounds, so the last round may carry the list past it.
    for (int round = 0; result.candidates.size() < MaxOpenCandidates; ++round) {
        bool any = false;
        for (const QStringList &chars : open) {
            if (round >= chars.size())
                continue;
            any = true;
            if (!result.candidates.contains(chars.at(round)))
                result.candidates << chars.at(round);
        }
        if (!any)
            break;
    }
    if (!result.candidates.isEmpty())
        result.consumed = letters.size();
    return result;
}
