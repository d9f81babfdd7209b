#pragma once

#include "SignProfile.h"
#include "StreamTarget.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// What the suites that send streams share: a small sign, frames for it and their bytes as the
// sign's chain takes them, and targets from URLs that are known to be good.
class StreamFixture
{
public:
    /// 18x10 pixels, 180 in all, two universes; no gamma, so the bytes stay readable.
    static SignProfile Sign();
    /// A frame of the sign's size; frames of different seeds differ.
    static QImage Frame(int seed);
    /// The frame's bytes in chain order (rows from the top left, RGB).
    static QByteArray Bytes(const QImage &frame);
    /// The target \a url names; a bad one ends the test program.
    static StreamTarget Target(const QString &url);
};
