#pragma once
// Where the voices' sound goes: a device with a buffer that drains as it plays. Used only
// on the audio thread.

#include "platform/espeak/pcm_format.h"

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // The one format every write is in; fixed for the output's life.
    virtual PcmFormat format() const = 0;
    // Bytes that can be written now without waiting.
    virtual qint64 writableBytes() = 0;
    virtual void write(const char* data, qint64 bytes) = 0;
    // Bytes written but not yet played.
    virtual qint64 bufferedBytes() = 0;
    // The stream to the device stops while there is nothing to say, so that an idle voice
    // costs no wake-ups, and starts again before the next write. Nothing is written
    // while suspended.
    virtual void suspend() = 0;
    virtual void resume() = 0;
};
