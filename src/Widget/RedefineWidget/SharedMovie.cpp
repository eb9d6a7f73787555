#include "Widget/RedefineWidget/SharedMovie.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QStyle>

#include <cstring>

namespace {

QHash<QString, std::shared_ptr<const AnimationFrames>> &cache()
{
    static QHash<QString, std::shared_ptr<const AnimationFrames>> frames;
    return frames;
}

QHash<QString, int> &decodes()
{
    static QHash<QString, int> counts;
    return counts;
}

QHash<const QLabel *, SharedMovie *> &labelMovies()
{
    static QHash<const QLabel *, SharedMovie *> movies;
    return movies;
}

// The 8-bit form of a decoded frame when its colours fit into `palette` (shared by the frames of
// one file, at most 256 colours, extended as needed); a null image otherwise. Only straight
// (not premultiplied) 32-bit colours can stand in a colour table unchanged.
QImage indexed(const QImage &frame, QVector<QRgb> &palette, QHash<QRgb, int> &index)
{
    if (frame.format() != QImage::Format_RGB32 && frame.format() != QImage::Format_ARGB32)
        return QImage();
    QImage out(frame.size(), QImage::Format_Indexed8);
    if (out.isNull())
        return QImage();
    const QVector<QRgb> before = palette;
    const QHash<QRgb, int> indexBefore = index;
    for (int y = 0; y < frame.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        uchar *dst = out.scanLine(y);
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb colour = src[x];
            if (colour != last || lastIndex < 0) {
                auto it = index.constFind(colour);
                if (it == index.constEnd()) {
                    if (palette.size() == 256) {
                        palette = before;
                        index = indexBefore;
                        return QImage();
                    }
                    it = index.insert(colour, palette.size());
                    palette.append(colour);
                }
                last = colour;
                lastIndex = it.value();
            }
            dst[x] = uchar(lastIndex);
        }
    }
    return out;
}

// The bounding box of the pixels where `a` and `b` differ; a null rect when they are equal or
// cannot be compared (then the caller repaints the whole frame).
QRect difference(const QImage &a, const QImage &b, bool *comparable)
{
    *comparable = a.size() == b.size() && a.format() == b.format() && a.depth() >= 8 &&
                  (a.format() != QImage::Format_Indexed8 || a.colorTable() == b.colorTable());
    if (!*comparable)
        return QRect();
    const int bytesPerPixel = a.depth() / 8;
    const int rowBytes = a.width() * bytesPerPixel;
    int top = -1, bottom = -1, left = a.width(), right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *ra = a.constScanLine(y);
        const uchar *rb = b.constScanLine(y);
        if (std::memcmp(ra, rb, size_t(rowBytes)) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int first = 0;
        while (first < rowBytes && ra[first] == rb[first])
            ++first;
        int last = rowBytes - 1;
        while (last > first && ra[last] == rb[last])
            --last;
        left = qMin(left, first / bytesPerPixel);
        right = qMax(right, last / bytesPerPixel);
    }
    if (top < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Puts `source` (the part `from` of it) into `canvas` at `at` as it is, colours looked up for an
// 8-bit picture (the few changed rows of a frame, so the lookup is by hand: a painter's is slower).
void copyInto(QImage &canvas, const QPoint &at, const QImage &source, const QRect &from)
{
    if (source.format() != QImage::Format_Indexed8) {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(at, source, from);
        return;
    }
    QVector<QRgb> table = source.colorTable();
    table.resize(256);
    if (canvas.format() == QImage::Format_ARGB32_Premultiplied) {
        for (QRgb &colour : table)
            colour = qPremultiply(colour);
    }
    for (int y = 0; y < from.height(); ++y) {
        const uchar *src = source.constScanLine(from.top() + y) + from.left();
        auto *dst = reinterpret_cast<QRgb *>(canvas.scanLine(at.y() + y)) + at.x();
        for (int x = 0; x < from.width(); ++x)
            dst[x] = table.at(src[x]);
    }
}

std::shared_ptr<const AnimationFrames> decode(const QString &fileName)
{
    ++decodes()[fileName];
    // Read as a movie reads: frame after frame, each delay asked for after its frame.
    QImageReader reader(fileName);
    QVector<QImage> whole;
    QVector<int> delays;
    QVector<QRgb> palette;
    QHash<QRgb, int> index;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        delays.append(reader.nextImageDelay());
        const QImage compact = indexed(frame, palette, index);
        whole.append(compact.isNull() ? frame : compact);
    }
    if (whole.isEmpty())
        return nullptr;
    for (QImage &image : whole) {
        if (image.format() == QImage::Format_Indexed8)
            image.setColorTable(palette);
    }

    auto frames = std::make_shared<AnimationFrames>();
    frames->loopCount = reader.loopCount();
    frames->delays = delays;
    frames->first = whole.first();
    const int n = whole.size();
    frames->patches.resize(n);
    frames->patchAreas.resize(n);
    for (int i = 1; i < n; ++i) {
        bool comparable = false;
        const QRect fromFirst = difference(whole.first(), whole.at(i), &comparable);
        frames->patchAreas[i] = comparable ? fromFirst : whole.at(i).rect();
        if (frames->patchAreas.at(i).isNull())
            continue; // equal to the first frame
        if (frames->patchAreas.at(i) == frames->patchAreas.at(i - 1) && whole.at(i) == whole.at(i - 1)) {
            frames->patches[i] = frames->patches.at(i - 1); // equal to the frame before: shared
            continue;
        }
        frames->patches[i] = whole.at(i).copy(frames->patchAreas.at(i));
    }
    return frames;
}

} // namespace

QImage AnimationFrames::frame(int i) const
{
    if (i == 0 || patches.at(i).isNull())
        return first.copy();
    const QRect &area = patchAreas.at(i);
    if (area == first.rect())
        return patches.at(i).copy();
    QImage out = first.copy();
    const int bytesPerPixel = out.depth() / 8;
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(out.scanLine(area.top() + y) + area.left() * bytesPerPixel, patches.at(i).constScanLine(y),
                    size_t(area.width() * bytesPerPixel));
    return out;
}

qint64 AnimationFrames::bytes() const
{
    QSet<qint64> counted{first.cacheKey()};
    qint64 total = first.sizeInBytes();
    for (const QImage &patch : patches) {
        if (!patch.isNull() && !counted.contains(patch.cacheKey())) {
            counted.insert(patch.cacheKey());
            total += patch.sizeInBytes();
        }
    }
    return total;
}

std::shared_ptr<const AnimationFrames> AnimationCache::frames(const QString &fileName)
{
    auto it = cache().constFind(fileName);
    if (it != cache().constEnd())
        return it.value();
    std::shared_ptr<const AnimationFrames> decoded = decode(fileName);
    cache().insert(fileName, decoded);
    return decoded;
}

int AnimationCache::decodeCount(const QString &fileName)
{
    return decodes().value(fileName);
}

qint64 AnimationCache::bytes()
{
    qint64 total = 0;
    for (const auto &frames : cache()) {
        if (frames)
            total += frames->bytes();
    }
    return total;
}

SharedMovie::SharedMovie(const QString &fileName, QObject *parent) : QObject(parent), m_fileName(fileName)
{
    // A single-shot timer per frame, as QMovie times its frames.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SharedMovie::nextFrameDue);
}

SharedMovie::~SharedMovie()
{
    for (QLabel *label : qAsConst(m_labels))
        labelMovies().remove(label);
}

bool SharedMovie::load() const
{
    if (!m_frames)
        m_frames = AnimationCache::frames(m_fileName);
    return m_frames != nullptr;
}

std::shared_ptr<const AnimationFrames> SharedMovie::frames() const
{
    load();
    return m_frames;
}

bool SharedMovie::isValid() const
{
    return load();
}

int SharedMovie::frameCount() const
{
    return load() ? m_frames->count() : 0;
}

int SharedMovie::nextFrameDelay() const
{
    return m_current >= 0 && m_frames ? m_frames->delays.at(m_current) : -1;
}

QImage SharedMovie::currentImage() const
{
    return m_current >= 0 && m_frames ? m_frames->frame(m_current) : QImage();
}

void SharedMovie::showIn(QLabel *label)
{
    if (!label || m_labels.contains(label))
        return;
    if (SharedMovie *other = shownIn(label))
        other->leave(label);
    label->clear();
    m_labels.append(label);
    labelMovies().insert(label, this);
    label->installEventFilter(this);
    connect(label, &QObject::destroyed, this, [this, label] {
        m_labels.removeAll(label);
        labelMovies().remove(label);
    });
    label->update();
}

void SharedMovie::leave(QLabel *label)
{
    if (!m_labels.removeAll(label))
        return;
    labelMovies().remove(label);
    label->removeEventFilter(this);
    disconnect(label, &QObject::destroyed, this, nullptr);
    label->update();
}

bool SharedMovie::isShownIn(const QLabel *label) const
{
    return m_labels.contains(const_cast<QLabel *>(label));
}

SharedMovie *SharedMovie::shownIn(const QLabel *label)
{
    return labelMovies().value(label);
}

void SharedMovie::start()
{
    if (m_state == Running || !load())
        return;
    m_state = Running;
    m_firstPass = true;
    showFrame(0);
}

void SharedMovie::stop()
{
    if (m_state == NotRunning)
        return;
    m_timer.stop();
    rest();
}

void SharedMovie::rest()
{
    m_state = NotRunning;
    m_canvas = QImage();
}

bool SharedMovie::jumpToFrame(int frameNumber)
{
    if (!load() || frameNumber < 0 || frameNumber >= m_frames->count())
        return false;
    showFrame(frameNumber);
    return true;
}

bool SharedMovie::jumpToNextFrame()
{
    if (!load())
        return false;
    return jumpToFrame((m_current + 1) % m_frames->count());
}

void SharedMovie::nextFrameDue()
{
    int next = m_current + 1;
    if (next >= m_frames->count()) {
        // The end of a pass: QMovie's rule of loops (the count is read after the first pass).
        if (m_firstPass) {
            m_playCounter = m_frames->loopCount;
            m_firstPass = false;
        }
        if (m_playCounter == 0) {
            rest();
            emit finished();
            return;
        }
        if (m_playCounter != -1)
            --m_playCounter;
        next = 0;
    }
    showFrame(next);
}

void SharedMovie::showFrame(int frameNumber)
{
    const int before = m_current;
    m_current = frameNumber;
    if (m_state == Running)
        drawCanvas(before);
    // The whole frame is painted again, as a label repaints a movie's frame.
    for (QLabel *label : qAsConst(m_labels))
        label->update(frameArea(label));
    if (m_state == Running)
        m_timer.start(m_frames->delays.at(frameNumber));
    emit frameChanged(frameNumber);
}

void SharedMovie::drawCanvas(int before)
{
    const AnimationFrames &frames = *m_frames;
    const QImage &patch = frames.patches.at(m_current);
    const QRect &area = frames.patchAreas.at(m_current);
    if (m_canvas.isNull()) {
        bool opaque = !frames.first.hasAlphaChannel();
        for (const QImage &other : frames.patches)
            opaque = opaque && !other.hasAlphaChannel();
        // The form a picture of the screen takes: opaque colours are copied, others blended.
        m_canvas = QImage(frames.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        copyInto(m_canvas, QPoint(0, 0), frames.first, frames.first.rect());
    } else if (before >= 0 && !frames.patches.at(before).isNull()) {
        if (frames.patches.at(before).cacheKey() == patch.cacheKey())
            return; // the same picture as the frame before
        // Where the frame before had its own part and this one has none: the first frame again.
        const QRegion uncovered =
            QRegion(frames.patchAreas.at(before)).subtracted(patch.isNull() ? QRegion() : QRegion(area));
        for (const QRect &rect : uncovered)
            copyInto(m_canvas, rect.topLeft(), frames.first, rect);
    }
    if (!patch.isNull())
        copyInto(m_canvas, area.topLeft(), patch, patch.rect());
}

QRect SharedMovie::frameArea(const QLabel *label) const
{
    // As QLabel::paintEvent places a movie's frame: the contents less the margin, the frame
    // scaled to them or aligned in them (QStyle::drawItemPixmap).
    QRect contents = label->contentsRect();
    const int margin = label->margin();
    contents.adjust(margin, margin, -margin, -margin);
    if (label->hasScaledContents() || !m_frames)
        return contents;
    const int align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    return QStyle::alignedRect(QGuiApplication::layoutDirection(), QFlag(align), m_frames->size(), contents);
}

void SharedMovie::paintFrame(QLabel *label)
{
    if (m_current < 0 || !m_frames)
        return;
    const QRect aligned = frameArea(label);
    QPainter painter(label);
    if (aligned.size() != m_frames->size()) {
        // QLabel scales a movie's frame to its contents (QPixmap::scaled, fast transformation).
        const QImage frame = m_canvas.isNull() ? m_frames->frame(m_current) : m_canvas;
        painter.drawImage(aligned.topLeft(), frame.scaled(aligned.size()));
        return;
    }
    if (!m_canvas.isNull()) {
        painter.drawImage(aligned.topLeft(), m_canvas);
        return;
    }
    // A stopped movie's frame, from the shared frames themselves.
    const QRect shown = aligned.intersected(label->rect());
    if (shown.isEmpty())
        return;
    // The first frame where this one equals it, the frame's own part over the rest.
    const QImage &patch = m_frames->patches.at(m_current);
    const QRect patchArea = patch.isNull() ? QRect() : m_frames->patchAreas.at(m_current).translated(aligned.topLeft());
    if (!patchArea.contains(shown)) {
        painter.setClipRegion(QRegion(shown).subtracted(QRegion(patchArea)));
        painter.drawImage(shown.topLeft(), m_frames->first, QRect(shown.topLeft() - aligned.topLeft(), shown.size()));
        painter.setClipping(false);
    }
    const QRect patchShown = patchArea.intersected(shown);
    if (!patchShown.isEmpty())
        painter.drawImage(patchShown.topLeft(), patch,
                          QRect(patchShown.topLeft() - patchArea.topLeft(), patchShown.size()));
}

bool SharedMovie::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        auto *label = static_cast<QLabel *>(watched);
        // The label's own look first (frame, style sheet background), then the frame over it,
        // as QLabel paints a movie.
        static_cast<QObject *>(label)->event(event);
        paintFrame(label);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
