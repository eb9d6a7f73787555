#include "Util/Font/AppFont.h"

#include "Resource/EmbeddedResources.h"
#include "Util/Language/MultiLanguage.h"
#include "log/log.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <dlfcn.h>

namespace {

// Family names that style sheets and pages use for the two faces. The embedded files are
// freely licensed faces of the same design under their own names, so the names used in the
// program are mapped onto them.
const char *const kCnFamilyAlias = "Source Han Sans CN";
const char *const kEnFamilyAlias = "Roboto";

void aliasFamily(const char *alias, const QFont &font)
{
    const QString family = font.family();
    if (family.isEmpty() || family == QLatin1String(alias))
        return;
    QFont::insertSubstitution(QLatin1String(alias), family);
}

// QApplication::setFont(const QFont &, const char *className). Unlike QGuiApplication::setFont
// it also gives the new font to the widgets that exist already (a language picked in the
// first-start wizard changes the font of its later pages). This library has no widgets, so the
// function is looked up in the widget library of the running QApplication.
void setApplicationFont(const QFont &font)
{
    using WidgetsSetFont = void (*)(const QFont &, const char *);
    static const WidgetsSetFont widgetsSetFont =
        reinterpret_cast<WidgetsSetFont>(::dlsym(RTLD_DEFAULT, "_ZN12QApplication7setFontERK5QFontPKc"));
    QCoreApplication *app = QCoreApplication::instance();
    if (widgetsSetFont && app && app->inherits("QApplication"))
        widgetsSetFont(font, nullptr);
    else
        QGuiApplication::setFont(font);
}

} // namespace

AppFont *AppFont::getInstance()
{
    static AppFont instance;
    return &instance;
}

AppFont::AppFont()
{
    EmbeddedResources::init();
    m_cnFont = getFont(QStringLiteral(":/font/SourceHanSansCN-Regular.ttf"));
    m_enFont = getFont(QStringLiteral(":/font/Roboto-Regular.ttf"));
    aliasFamily(kCnFamilyAlias, m_cnFont);
    aliasFamily(kEnFamilyAlias, m_enFont);
}

QFont AppFont::getFont(const QString &path)
{
    // The face is read straight from the program's own resource data: a font added by its
    // resource path is copied into memory twice (for the font list and for the face).
    const QResource resource(path);
    int id = -1;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        id = QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size())));
    else
        id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        LOG_INFO("main", QStringLiteral("Can not open font ") + path);
        return QFont();
    }
    QFont font;
    font.setFamily(families.first());
    return font;
}

void AppFont::init()
{
    setApplicationFont(MultiLanguage::getInstance()->isChnLanguage() ? m_cnFont : m_enFont);
}
