#pragma once

#include <QWidget>

namespace Vkbd {

// Base of the pinyin keyboard and the numeric keypad: delivers a key to the focused widget as a
// synthetic key press and release, dropping a key that follows a delivered one within 100 ms
// (one guard for all the keyboard's keys).
class AbstractKeyboard : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractKeyboard(QWidget *parent = nullptr);

signals:
    void keyPressed(int key, QString value);

public slots:
    virtual void update(const QString &text);
    virtual void onKeyPressed(int key, QString value);
    void onTimeout();

protected:
    // Delivers one key; true when it reached the focused widget.
    bool deliverKey(int key, const QString &value);
    // Delivers a text that no tap of this moment typed (letters composed earlier), outside the
    // double-tap guard; true when it reached the focused widget.
    bool deliverText(const QString &text);

private:
    int m_canClickCnt = 0;
};

} // namespace Vkbd
