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
};
