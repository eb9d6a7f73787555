#pragma once

#include <QImage>

#include <functional>

// A camera that takes one frame per capture and hands it to a callback.
class ICamera
{
public:
    virtual ~ICamera() = default;
    // Installs the frame callback, replacing (and releasing) the previous one. Not called
    // while a capture runs.
    virtual void setGetFunc(std::function<void(QImage &)> func) = 0;
    // Starts one capture in the background and returns at once; the callback is called once
    // at its end, with a null image when the capture failed.
    virtual void startCapture() = 0;
    // True while a capture started by startCapture() is in progress.
    virtual bool isDevRunning() = 0;
    // In the background, asks the capture to end and waits until it has.
    virtual void stopCapture() = 0;
};
