#pragma once

#include <QList>
#include <QPushButton>
#include <QVariant>

namespace Vkbd {

// One on-screen key: a list of modes (key code, the text it sends, its face, its kind), the
// first being the current one. It never takes focus and repeats while held; each time it goes
// down (repeats included) it emits pressed(key code, text) of its current mode.
class KeyButton : public QPushButton
{
    Q_OBJECT

public:
    // Kind of a key; Auto (0) takes the kind from the text the key sends (find()).
    enum Type
    {
        Auto = 0,
        Letter = 1,
        Digit = 2,
        Symbol = 3,
        Function = 4
    };

    struct Mode
    {
        Mode() = default;
        Mode(int key, QString value, QVariant display = QVariant(), KeyButton::Type type = Auto);
        int key = 0;
        QString value;
        QVariant display; // a text or a QIcon; none: the value is shown
        KeyButton::Type type = Auto;
    };

    explicit KeyButton(QList<Mode> modes, QWidget *parent = nullptr);

    static Type find(const QString &value);

    const Mode &mode() const { return m_modes.at(m_current); }
    const QList<Mode> &modes() const { return m_modes; }
    void setMode(int index);

    // Connects pressed(int,QString) to `member` of `receiver`, named as SLOT() names it.
    void onReponse(const QObject *receiver, const QString &member);

signals:
    void pressed(int key, QString value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFace();

    QList<Mode> m_modes;
    int m_current = 0;
};

// The key faces of the pinyin keyboard and the numeric keypad.
namespace KeyIcon {
inline const QString Backspace = QStringLiteral(":/Image/backspace.png");
inline const QString PackUp = QStringLiteral(":/Image/pack_up.png");
inline const QString Space = QStringLiteral(":/Image/space.png");
inline const QString Shift = QStringLiteral(":/Image/caplock.png");
} // namespace KeyIcon

} // namespace Vkbd
