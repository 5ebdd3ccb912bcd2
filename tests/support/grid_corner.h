#pragma once
// What a grid shows in its corner cell (row 0, column 0), and how much of it is ink.

#include "platform/widgets/flex_grid.h"

#include <QHeaderView>
#include <QImage>
#include <QPixmap>

// The corner as painted: where the fixed row and the fixed column meet.
inline QImage gridCorner(FlexGrid& grid)
{
    const int frame = grid.frameWidth();
    return grid.grab(QRect(frame, frame, grid.verticalHeader()->width(), grid.horizontalHeader()->height())).toImage();
}

// Pixels dark enough to be text on a header's light face.
inline int inkPixels(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}
