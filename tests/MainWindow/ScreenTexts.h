#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What a screen shows as text, measured the way Qt draws it: for every visible label, button,
// option, check box, combo box (all its items), tab, table header, group box title and line-edit
// hint, the room its widget gives the text (style-sheet padding and borders, icons, indicators,
// pictures beside the text, the parts of the widget that its parents leave on the screen) and
// the space the text takes in the widget's font (width, and the lines of a word-wrapped text);
// and whether a label's text keeps apart from the text of a label beside it.
namespace screentexts {

struct Finding
{
    QString screen; // where it was seen: a page, a dialog, a keyboard
    QString widget; // the widget's object names from its screen down, and its class
    QString text;
    QString problem;
    QString line() const;
};

struct Shown
{
    QString screen;
    QString widget;
    QString text;
    QRect room;   // where the text may go, in the widget's coordinates
    QRect needed; // where the text goes, in the widget's coordinates
};

class Checker
{
public:
    // `chinese`: the Chinese user interface, where Chinese characters belong everywhere.
    explicit Checker(bool chinese) : m_chinese(chinese) {}

    // Texts whose Chinese is wanted in every language (native language names, data as stored,
    // screens kept in Chinese): a widget for which `wanted` is true may show Chinese.
    void allowChinese(std::function<bool(const QWidget *, const QString &)> wanted) { m_chineseWanted = wanted; }

    // Looks at every text `root` and its visible descendants show. `screen` names it in findings.
    void check(QWidget *root, const QString &screen);

    QList<Finding> findings() const { return m_findings; }
    // Every text measured (for a look at what was checked).
    QList<Shown> shown() const { return m_shown; }
    int textCount() const { return m_texts; }
    // The findings, one a line, each named once.
    QString report() const;

    static bool hasChinese(const QString &text);

private:
    void look(QWidget *w, QWidget *root, const QString &screen);
    void measure(QWidget *w, QWidget *root, const QString &screen, const QString &text, const QRect &room,
                 const QRect &needed, const QRect &visible);
    void add(const QString &screen, QWidget *w, QWidget *root, const QString &text, const QString &problem);
    // Labels side by side under one parent (a caption and its value) whose letters come closer
    // than two blanks of the left one's font: read as one phrase.
    void lookAtNeighbours(QWidget *root, const QString &screen);

    struct Drawn
    {
        QWidget *widget;
        QString text;
        QRect ink; // where its letters go, in the coordinates of the screen looked at
    };
    QList<Drawn> m_drawn;

    bool m_chinese;
    std::function<bool(const QWidget *, const QString &)> m_chineseWanted;
    QList<Finding> m_findings;
    QSet<QString> m_seen;
    QList<Shown> m_shown;
    QImage m_windowPicture; // of the window being looked at, taken at its first text
    int m_texts = 0;
};

// The object names from `root` down to `w`, unnamed levels left out, and w's class.
QString widgetName(const QWidget *w, const QWidget *root);

} // namespace screentexts
