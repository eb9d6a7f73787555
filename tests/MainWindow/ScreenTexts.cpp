#include "ScreenTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

namespace screentexts {

namespace {

// A pixel of rounding between the font's measure and the painter's.
const int kSlack = 1;
// The least room between a button's letters and either of its sides, its border included.
const int kButtonSideRoom = 5;

// A text with a letter or a digit in it.
bool hasWord(const QString &text)
{
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

// The part of `w` that its parents leave on the screen, in w's coordinates.
QRect visibleRect(const QWidget *w)
{
    if (w->isWindow())
        return w->rect();
    const QWidget *window = w->window();
    const QPoint origin = w->mapTo(window, QPoint(0, 0));
    QRect visible(origin, w->size());
    for (const QWidget *p = w->parentWidget(); p != window; p = p->parentWidget())
        visible &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    visible &= window->rect();
    return visible.translated(-origin);
}

// A text laid out as the painter lays it: the width of its widest line, the height of the
// lines' boxes, and where its letters begin and end below the top of the first box.
struct Block
{
    int width = 0;
    int height = 0;
    int inkTop = 0;
    int inkBottom = 0;
};

Block block(const QFontMetrics &fm, const QString &text, int lines)
{
    QRect ink;
    for (const QString &line : text.split(QLatin1Char('\n')))
        ink |= fm.tightBoundingRect(line);
    Block b;
    b.height = fm.height() + (lines - 1) * fm.lineSpacing();
    b.inkTop = ink.isEmpty() ? 0 : fm.ascent() + ink.top();
    b.inkBottom = ink.isEmpty() ? 0 : (lines - 1) * fm.lineSpacing() + fm.ascent() + ink.bottom() + 1;
    return b;
}

// One line or several (line feeds), as they are drawn without wrapping.
Block plainBlock(const QFontMetrics &fm, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    Block b = block(fm, text, lines.size());
    for (const QString &line : lines)
        b.width = qMax(b.width, fm.horizontalAdvance(line));
    return b;
}

// The text broken into lines at `width` as a word-wrapped label breaks it. The width may come out
// wider than `width`: a word that does not fit on a line of its own.
Block wrappedBlock(const QFontMetrics &fm, const QString &text, int width, int alignment)
{
    const QRect box = fm.boundingRect(QRect(0, 0, qMax(1, width), 100000),
                                      Qt::TextWordWrap | (alignment & Qt::AlignHorizontal_Mask), text);
    const int lines = qMax(1, qRound(double(box.height() - fm.height()) / fm.lineSpacing()) + 1);
    Block b = block(fm, text, lines);
    b.width = box.width();
    return b;
}

// Where the text's letters go in `room` with `alignment` (no horizontal flag: the left; no
// vertical flag: the middle).
QRect place(const QRect &room, const Block &b, Qt::Alignment alignment)
{
    int x = room.left();
    if (alignment & Qt::AlignHCenter)
        x = room.left() + (room.width() - b.width) / 2;
    else if (alignment & Qt::AlignRight)
        x = room.right() + 1 - b.width;
    int y = room.top() + (room.height() - b.height) / 2;
    if (alignment & Qt::AlignTop)
        y = room.top();
    else if (alignment & Qt::AlignBottom)
        y = room.bottom() + 1 - b.height;
    return QRect(x, y + b.inkTop, b.width, b.inkBottom - b.inkTop);
}

QRect labelRoom(const QLabel *label)
{
    QRect room = label->contentsRect();
    const int m = label->margin();
    room.adjust(m, m, -m, -m);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        else if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The widget alone, without its children: transparent where it draws nothing.
QImage alone(QWidget *w, const QRect &region)
{
    QImage image(region.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(region), QWidget::RenderFlags());
    return image;
}

bool differs(QRgb a, QRgb b, int by)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b)))) > by;
}

// The share of the text's ink in `region` (w's coordinates) that the window's picture does not
// show as `w` draws it: something painted over it (a child, a later sibling, a parent's edge).
double coveredShare(QWidget *w, const QImage &windowPicture, const QRect &region)
{
    if (region.isEmpty() || windowPicture.isNull())
        return 0;
    // The widget alone, without its children (they may cover its text): transparent where it
    // draws nothing.
    const QImage own = alone(w, region);
    const QPoint at = w->mapTo(w->window(), region.topLeft());
    // The ground: the colour most of the region has; the ink: what is drawn fully otherwise.
    QHash<QRgb, int> counts;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            ++counts[own.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    auto far = [](QRgb a, QRgb b) {
        return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))) > 64;
    };
    int ink = 0;
    int lost = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            const QRgb mine = own.pixel(x, y);
            if (qAlpha(mine) < 224 || (qAlpha(ground) >= 224 && !far(mine, ground)))
                continue;
            ++ink;
            const QPoint p = at + QPoint(x, y);
            if (!windowPicture.rect().contains(p) || far(mine, windowPicture.pixel(p)))
                ++lost;
        }
    }
    return ink ? double(lost) / ink : 0;
}

// The box of the letters of `text` drawn in `font` (line feeds break lines; "&&" shows as "&"
// and a single "&" marks a shortcut, as on a button).
QSize letters(const QFont &font, const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("&&"), QStringLiteral("\x1f"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x1f'), QLatin1Char('&'));
    const QFontMetrics fm(font);
    const QRect box = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, shown);
    QImage image(box.size() + QSize(8, 8), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(4, 4), box.size()), Qt::AlignLeft | Qt::AlignTop, shown);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 16)
                ink |= QRect(x, y, 1, 1);
    return ink.size();
}

// Where a button shows its text, found by drawing it once with and once without the text (its
// pictures, borders and padding come from style sheets that may sit anywhere; a letter in the
// colour of what lies under it does not show). `under`: the share of the text's box that the
// button without text covers with something other than its ground (a picture, a border).
QRect drawnText(QAbstractButton *button, double *under)
{
    const QString text = button->text();
    const QImage with = alone(button, button->rect());
    button->setText(QString());
    const QImage without = alone(button, button->rect());
    button->setText(text);
    QRect box;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (differs(with.pixel(x, y), without.pixel(x, y), 16))
                box |= QRect(x, y, 1, 1);
    *under = 0;
    if (box.isEmpty() || !button->icon().isNull())
        return box;
    QHash<QRgb, int> counts;
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x)
            ++counts[without.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    int covered = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (differs(without.pixel(x, y), ground, 64))
                ++covered;
    *under = double(covered) / (box.width() * box.height());
    return box;
}

} // namespace

QString Finding::line() const
{
    return QStringLiteral("%1 | %2 | \"%3\" | %4").arg(screen, widget, text, problem);
}

QString widgetName(const QWidget *w, const QWidget *root)
{
    QStringList names;
    for (const QWidget *p = w; p && p != root; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(p->objectName());
    }
    return names.join(QLatin1Char('/')) + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) +
           QLatin1Char(')');
}

bool Checker::hasChinese(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // CJK punctuation, kana, ideographs, full-width letters and punctuation (not the
        // full-width currency signs of the symbol keys).
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF01 && u <= 0xFF65))
            return true;
    }
    return false;
}

void Checker::add(const QString &screen, QWidget *w, QWidget *root, const QString &text, const QString &problem)
{
    Finding f{screen, widgetName(w, root), text, problem};
    // One finding for a widget's text, wherever it shows again.
    const QString key = f.widget + QLatin1Char('|') + text + QLatin1Char('|') + problem.section(QLatin1Char(':'), 0, 0);
    if (m_seen.contains(key))
        return;
    m_seen.insert(key);
    m_findings.append(f);
}

void Checker::measure(QWidget *w, QWidget *root, const QString &screen, const QString &text, const QRect &room,
                      const QRect &ink, const QRect &visible)
{
    ++m_texts;
    m_shown.append({screen, widgetName(w, root), text, room, ink});
    if (qobject_cast<QLabel *>(w))
        m_drawn.append({w, text, QRect(w->mapTo(root, ink.topLeft()), ink.size())});
    if (!m_chinese && hasChinese(text) && !(m_chineseWanted && m_chineseWanted(w, text)))
        add(screen, w, root, text, QStringLiteral("Chinese in this language"));
    const QRect limit = room & visible;
    if (limit.isEmpty()) {
        add(screen, w, root, text, QStringLiteral("hidden: its room lies outside what its parents show"));
        return;
    }
    if (ink.width() > limit.width() + kSlack) {
        add(screen, w, root, text,
            QStringLiteral("too wide: %1 px in %2 px").arg(ink.width()).arg(qMax(0, limit.width())));
        return;
    }
    if (ink.height() > limit.height() + kSlack) {
        add(screen, w, root, text,
            QStringLiteral("too high: %1 px in %2 px").arg(ink.height()).arg(qMax(0, limit.height())));
        return;
    }
    // Where the text goes: its letters inside the room, on the part of the widget that shows.
    const auto cut = [&](const char *where, int from, int to, int roomFrom, int roomTo) {
        if (from >= roomFrom - kSlack && to <= roomTo + kSlack)
            return false;
        add(screen, w, root, text,
            QStringLiteral("cut at the %1: letters from %2 to %3 px, room from %4 to %5 px")
                .arg(QLatin1String(where))
                .arg(from)
                .arg(to)
                .arg(roomFrom)
                .arg(roomTo));
        return true;
    };
    if (cut("side", ink.left(), ink.right(), limit.left(), limit.right()) ||
        cut("top or bottom", ink.top(), ink.bottom(), limit.top(), limit.bottom()))
        return;
    if (m_windowPicture.isNull())
        m_windowPicture = w->window()->grab().toImage();
    const double covered = coveredShare(w, m_windowPicture, limit);
    if (covered > 0.1)
        add(screen, w, root, text, QStringLiteral("covered: %1 % of it hidden").arg(qRound(covered * 100)));
}

void Checker::check(QWidget *root, const QString &screen)
{
    m_windowPicture = QImage();
    m_drawn.clear();
    look(root, root, screen);
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->isVisible() && !w->isWindow())
            look(w, root, screen);
    }
    lookAtNeighbours(root, screen);
    m_drawn.clear();
    m_windowPicture = QImage();
}

void Checker::lookAtNeighbours(QWidget *root, const QString &screen)
{
    for (const Drawn &left : qAsConst(m_drawn)) {
        for (const Drawn &right : qAsConst(m_drawn)) {
            if (left.widget == right.widget || left.widget->parentWidget() != right.widget->parentWidget())
                continue;
            // A table's columns are kept apart by its lines; a mark ("*") belongs to its caption.
            if (left.widget->property("tableCell").isValid() || right.widget->property("tableCell").isValid() ||
                !hasWord(left.text) || !hasWord(right.text))
                continue;
            // On one line: they share more than half the height of the lower one.
            const int shared = qMin(left.ink.bottom(), right.ink.bottom()) - qMax(left.ink.top(), right.ink.top());
            if (shared <= qMin(left.ink.height(), right.ink.height()) / 2)
                continue;
            if (left.ink.center().x() >= right.ink.center().x())
                continue;
            const int gap = right.ink.left() - left.ink.right() - 1;
            const int wanted = qMax(8, 2 * QFontMetrics(left.widget->font()).horizontalAdvance(QLatin1Char(' ')));
            if (gap >= wanted)
                continue;
            add(screen, right.widget, root, right.text,
                QStringLiteral("runs into \"%1\" (%2): %3 px apart, %4 px wanted")
                    .arg(left.text, widgetName(left.widget, root))
                    .arg(gap)
                    .arg(wanted));
        }
    }
}

void Checker::look(QWidget *w, QWidget *root, const QString &screen)
{
    if (!w->isVisible())
        return;
    // Only what a window of `root` shows: a window of its own is a screen of its own.
    if (w != root && w->window() != root->window())
        return;
    const QRect visible = visibleRect(w);
    if (visible.isEmpty())
        return;
    w->ensurePolished();
    const QFontMetrics fm(w->font());

    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (!label->pixmap(Qt::ReturnByValue).isNull() || label->movie() || !label->picture(Qt::ReturnByValue).isNull())
            return;
        const QString text = label->text();
        if (text.trimmed().isEmpty())
            return;
        const QRect room = labelRoom(label);
        Block b;
        QString shown = text;
        if (isRichText(label)) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            if (label->wordWrap())
                doc.setTextWidth(room.width());
            b.width = qCeil(label->wordWrap() ? doc.idealWidth() : doc.size().width());
            b.height = b.inkBottom = qCeil(doc.size().height());
            shown = doc.toPlainText();
        } else if (label->wordWrap()) {
            b = wrappedBlock(fm, text, room.width(), int(label->alignment()));
        } else {
            b = plainBlock(fm, text);
        }
        measure(w, root, screen, shown, room, place(room, b, label->alignment()), visible);
        return;
    }

    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString text = button->text();
        if (text.trimmed().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        // The letters that show, all of them.
        double under = 0;
        const QRect drawn = drawnText(button, &under);
        const QSize whole = letters(button->font(), text);
        if (drawn.width() < whole.width() - 1 || drawn.height() < whole.height() - 1) {
            ++m_texts;
            add(screen, w, root, text,
                QStringLiteral("cut: %1 x %2 px of %3 x %4 px show")
                    .arg(drawn.width())
                    .arg(drawn.height())
                    .arg(whole.width())
                    .arg(whole.height()));
            return;
        }
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            // A button that sizes its padding to its text ends up with none, or less, when the
            // text is longer than the button was made for.
            if (!push->rect().contains(contents)) {
                ++m_texts;
                add(screen, w, root, text,
                    QStringLiteral("too wide: no padding left (%1 px of %2 px)")
                        .arg(contents.width())
                        .arg(push->width()));
                return;
            }
            if (under > 0.02) {
                ++m_texts;
                add(screen, w, root, text,
                    QStringLiteral("over the button's picture or border: %1 % of its box").arg(qRound(under * 100)));
                return;
            }
            // Letters that reach the button's side touch its frame: they keep the room the
            // tightest of the well-made buttons leaves (its border included).
            const int side = qMin(drawn.left(), push->width() - 1 - drawn.right());
            if (side < kButtonSideRoom) {
                ++m_texts;
                add(screen, w, root, text,
                    QStringLiteral("touches the button's side: letters %1 px from it, %2 px wanted")
                        .arg(side)
                        .arg(kButtonSideRoom));
                return;
            }
            measure(w, root, screen, text, drawn, drawn, visible);
            return;
        }
        // An option or check box: the text beside its indicator.
        const bool radio = qobject_cast<QRadioButton *>(button);
        QRect room = button->rect();
        if (radio || qobject_cast<QCheckBox *>(button))
            room = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                   &option, button);
        Block b = plainBlock(fm, text);
        if (!button->icon().isNull())
            b.width += button->iconSize().width() + 4;
        measure(w, root, screen, text, room, place(room, b, Qt::AlignLeft | Qt::AlignVCenter), visible);
        return;
    }

    if (auto *box = qobject_cast<QComboBox *>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.currentText = box->currentText();
        const QRect room =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        // Every item shows in the box once it is chosen.
        for (int i = 0; i < box->count(); ++i) {
            const QString text = box->itemText(i);
            if (text.trimmed().isEmpty())
                continue;
            Block b = plainBlock(fm, text);
            if (!box->itemIcon(i).isNull())
                b.width += box->iconSize().width() + 4;
            measure(w, root, screen, text, room, place(room, b, Qt::AlignLeft | Qt::AlignVCenter), visible);
        }
        return;
    }

    if (auto *bar = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
            // A tab the bar has scrolled away shows once it is stepped to.
            if (!bar->isTabVisible(i) || !bar->rect().contains(bar->tabRect(i)))
                continue;
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            option.shape = bar->shape();
            option.icon = bar->tabIcon(i);
            option.iconSize = bar->iconSize();
            option.documentMode = bar->documentMode();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            measure(w, root, screen, option.text, room, place(room, plainBlock(fm, option.text), Qt::AlignCenter),
                    visible);
        }
        return;
    }

    if (auto *header = qobject_cast<QHeaderView *>(w)) {
        if (!header->model())
            return;
        const bool horizontal = header->orientation() == Qt::Horizontal;
        for (int i = 0; i < header->count(); ++i) {
            const int logical = header->logicalIndex(i);
            if (header->isSectionHidden(logical))
                continue;
            const QString text = header->model()->headerData(logical, header->orientation()).toString();
            if (text.trimmed().isEmpty())
                continue;
            QStyleOptionHeader option;
            option.initFrom(header);
            option.text = text;
            option.section = logical;
            option.orientation = header->orientation();
            const int pos = header->sectionViewportPosition(logical);
            option.rect = horizontal ? QRect(pos, 0, header->sectionSize(logical), header->height())
                                     : QRect(0, pos, header->width(), header->sectionSize(logical));
            const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            measure(w, root, screen, text, room, place(room, plainBlock(fm, text), header->defaultAlignment()),
                    visible);
        }
        return;
    }

    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        const QString text = group->title();
        if (text.trimmed().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = text;
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        // The title's own rectangle is made as wide as the title: the box limits it.
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        measure(w, root, screen, text, group->rect(),
                place(title, plainBlock(fm, text), Qt::AlignLeft | Qt::AlignVCenter), visible & title);
        return;
    }

    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // What the operator typed or the program stored is data; the hint is the program's text.
        const QString hint = edit->text().isEmpty() ? edit->placeholderText() : QString();
        if (hint.trimmed().isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
        measure(w, root, screen, hint, room, place(room, plainBlock(fm, hint), edit->alignment()), visible);
        return;
    }
}

QString Checker::report() const
{
    QStringList lines;
    for (const Finding &f : m_findings)
        lines << f.line();
    return lines.join(QLatin1Char('\n'));
}

} // namespace screentexts
