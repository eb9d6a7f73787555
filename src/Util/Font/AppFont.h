#pragma once

#include <QFont>
#include <QString>

// The two embedded user-interface fonts: the Chinese one (resource
// ":/font/SourceHanSansCN-Regular.ttf") and the Latin one (":/font/Roboto-Regular.ttf").
// Both keep Qt's default size and style; only the family is set. GUI thread only.
class AppFont
{
public:
    static AppFont *getInstance();

    // Adds a font file to the application font database; a default QFont when it fails.
    QFont getFont(const QString &path);
    QFont getCnFont() const { return m_cnFont; }
    QFont getEnFont() const { return m_enFont; }
    // The application font: the Chinese font for the Chinese user interface, else the Latin one.
    void init();

private:
    AppFont();
    AppFont(const AppFont &) = delete;
    AppFont &operator=(const AppFont &) = delete;

    QFont m_cnFont;
    QFont m_enFont;
};
