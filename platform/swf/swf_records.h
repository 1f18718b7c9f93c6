#pragma once

#include <QColor>
#include <QRectF>
#include <QTransform>

#include "platform/swf/colour_transform.h"
#include "platform/swf/swf_stream.h"

// The small records that many tags share: rectangles, matrices, colours, colour transforms.

namespace vd::flash {

QRectF readRect(SwfStream& in);  // in twips
// A placement matrix: maps the character's twips into its parent's twips.
QTransform readMatrix(SwfStream& in);
QColor readRgb(SwfStream& in);
QColor readRgba(SwfStream& in);
QColor readArgb(SwfStream& in);
ColourTransform readColourTransform(SwfStream& in, bool withAlpha);

}  // namespace vd::flash
