#pragma once

#include <QLabel>

// A label that shows a text drawn into a picture, ending at the right edge (the status-bar
// clock).
class RedefLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RedefLabel(QWidget *parent = nullptr);

    // Replaces the picture with `text` drawn in #4D4D4D at 17 pt; a text wider than the label
    // loses its beginning.
    void drawText(QString text);
};
