#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVector>

#include <memory>

class QLabel;

// The frames of one animation file as the image reader gives them (the frames, their delays and
// the loop count a movie plays by), decoded once for the whole program and shared by every page
// that shows it. They are kept compact: the first frame whole and every later one only where it
// differs from the first, each as an 8-bit image with the file's colours (a quarter of a screen
// picture of the same size); a frame that cannot be held so without a change of colour stays
// as it was decoded. A frame equal to the one before shares its picture.
struct AnimationFrames
{
    QImage first;
    // Frame i where it differs from the first frame, and where that lies (null for frame 0 and
    // for frames equal to the first).
    QVector<QImage> patches;
    QVector<QRect> patchAreas;
    QVector<int> delays; // ms the frame stays, as QImageReader::nextImageDelay gives it
    int loopCount = 0;   // QImageReader::loopCount: -1 for ever, else the passes after the first

    int count() const { return delays.size(); }
    QSize size() const { return first.size(); }
    // Frame i whole, as the reader gave it (a new picture of its own).
    QImage frame(int i) const;
    // Bytes of pixel data held, a shared picture counted once.
    qint64 bytes() const;
};

// The program's animations, each decoded at its first use and kept. GUI thread only.
class AnimationCache
{
public:
    // The frames of `fileName`; null when the file holds no frame.
    static std::shared_ptr<const AnimationFrames> frames(const QString &fileName);
    // How often `fileName` was decoded in this program.
    static int decodeCount(const QString &fileName);
    // Bytes of pixel data held by all decoded animations.
    static qint64 bytes();
};

// A movie that plays shared frames in one or more labels, frame by frame with the file's delays
// and loops, as a QMovie shown with QLabel::setMovie plays (frames, timing, alignment and scaled
// contents of the label). Only while it runs does it hold a picture of its own, the frame shown
// in the screen's form; stopped, the label paints its frame from the shared 8-bit frames. Before
// its first start a label shows no frame; a stopped movie keeps its frame on the label.
class SharedMovie : public QObject
{
    Q_OBJECT

public:
    enum MovieState
    {
        NotRunning,
        Running
    };

    explicit SharedMovie(const QString &fileName, QObject *parent = nullptr);
    ~SharedMovie() override;

    QString fileName() const { return m_fileName; }
    bool isValid() const;
    int frameCount() const;
    // The frame shown, -1 before the first start.
    int currentFrameNumber() const { return m_current; }
    // The delay of the frame shown (ms), -1 before the first start.
    int nextFrameDelay() const;
    MovieState state() const { return m_state; }
    // The frame shown, whole (null before the first start).
    QImage currentImage() const;
    std::shared_ptr<const AnimationFrames> frames() const;
    // Bytes of the movie's own picture (the frame shown, while it runs).
    qint64 pictureBytes() const { return m_canvas.sizeInBytes(); }

    // `label` shows the movie from now on in place of its text or picture (as QLabel::setMovie).
    void showIn(QLabel *label);
    // `label` no longer shows the movie.
    void leave(QLabel *label);
    bool isShownIn(const QLabel *label) const;
    // The movie a label shows, or null.
    static SharedMovie *shownIn(const QLabel *label);

public slots:
    void start();
    void stop();
    // Shows `frameNumber` at once; a running movie goes on from there with its delay.
    bool jumpToFrame(int frameNumber);
    bool jumpToNextFrame();

signals:
    void frameChanged(int frameNumber);
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool load() const;
    void showFrame(int frameNumber);
    // The movie stands still (stopped or at its end) and gives back its picture of the frame.
    void rest();
    // m_canvas shows frame m_current (it showed `before`, -1 for none).
    void drawCanvas(int before);
    void nextFrameDue();
    // Where in `label` the frame lies, as QLabel places a movie's frame.
    QRect frameArea(const QLabel *label) const;
    void paintFrame(QLabel *label);

    QString m_fileName;
    mutable std::shared_ptr<const AnimationFrames> m_frames;
    QList<QLabel *> m_labels;
    // While it runs, the frame shown in the form of the screen (one picture for the movie,
    // changed only where frames differ from the first), so painting it is a plain copy.
    QImage m_canvas;
    QTimer m_timer;
    MovieState m_state = NotRunning;
    int m_current = -1;
    int m_playCounter = 0;
    bool m_firstPass = true;
};
