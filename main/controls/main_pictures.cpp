/*
 * Produces the main window's own button pictures as inline SVG, so no image files are needed.
 * body() picks the shapes for each MainPicture value, and some pictures are made by joining the
 * shared kNote and kLens fragments. mainPictureSvg wraps the shapes in a 32×32 SVG root, and
 * mainPicture renders that document into an icon at several sizes.
 */
#include "main/controls/main_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The fragments are drawn for the 32-unit view box, so they line up with the other shapes of a
// picture only inside that coordinate system.
const char* const kNote = R"(<path d="M12 22 V6 L24 3 V19" fill="none" stroke="#2a2a80" stroke-width="2.5"/>)"
                          R"(<ellipse cx="9" cy="22" rx="4" ry="3" fill="#2a2a80"/>)"
                          R"(<ellipse cx="21" cy="19" rx="4" ry="3" fill="#2a2a80"/>)";
const char* const kLens = R"(<circle cx="22" cy="22" r="5.5" fill="#e6f2ff" stroke="#333" stroke-width="2"/>)"
                          R"(<path d="M26 26 L30 30" stroke="#333" stroke-width="3" stroke-linecap="round"/>)";

QByteArray body(MainPicture picture)
{
    switch (picture) {
    case MainPicture::PasteAddress:
        return R"(<rect x="5" y="5" width="18" height="24" rx="2" fill="#c8a165" stroke="#6b4f2a" stroke-width="2"/>)"
               R"(<rect x="9" y="2" width="10" height="6" rx="1" fill="#999" stroke="#555"/>)"
               R"(<circle cx="22" cy="21" r="8" fill="#4a90d9" stroke="#1d4f9c" stroke-width="1.5"/>)"
               R"(<path d="M14 21 H30 M22 13 C18 17 18 25 22 29 M22 13 C26 17 26 25 22 29" fill="none" stroke="#fff" stroke-width="1.2"/>)";
    case MainPicture::GetSongAddress:
        return QByteArray(kNote) +
               R"(<path d="M26 20 V30 M22 26 L26 30 L30 26" fill="none" stroke="#2e8b57" stroke-width="2.5" stroke-linecap="round"/>)";
    case MainPicture::SearchSong:
        // Joining fragments works because SVG draws shapes in document order, so later shapes
        // paint over earlier ones.
        return QByteArray(kNote) + kLens;
    case MainPicture::SearchLyrics:
        return QByteArray(R"(<path d="M3 6 H21 M3 11 H21 M3 16 H15 M3 21 H12" stroke="#555" stroke-width="2"/>)") + kLens;
    case MainPicture::OpenAudio:
        return R"(<path d="M2 9 H12 L14 12 H30 V28 H2 Z" fill="#f2c14e" stroke="#a07a1c" stroke-width="1.5"/>)"
               R"(<path d="M16 25 V15 L24 13 V23" fill="none" stroke="#2a2a80" stroke-width="2"/>)"
               R"(<ellipse cx="14" cy="25" rx="2.5" ry="2" fill="#2a2a80"/><ellipse cx="22" cy="23" rx="2.5" ry="2" fill="#2a2a80"/>)";
    case MainPicture::AddPageLink:
        return R"(<rect x="3" y="10" width="14" height="8" rx="4" fill="none" stroke="#1d4f9c" stroke-width="2.5"/>)"
               R"(<rect x="12" y="14" width="14" height="8" rx="4" fill="none" stroke="#4a90d9" stroke-width="2.5"/>)"
               R"(<path d="M25 2 V12 M20 7 H30" stroke="#2e8b57" stroke-width="3"/>)";
    case MainPicture::NotDeveloped:
        return R"(<rect x="4" y="4" width="24" height="24" rx="3" fill="#eee" stroke="#888" stroke-width="2" stroke-dasharray="4 2"/>)"
               R"(<circle cx="10" cy="16" r="2" fill="#888"/><circle cx="16" cy="16" r="2" fill="#888"/><circle cx="22" cy="16" r="2" fill="#888"/>)";
    }
    // Only a value outside the listed cases reaches this line. It returns an empty body, so the
    // picture comes out as a blank 32×32 image rather than an error.
    return {};
}

}  // namespace

QByteArray mainPictureSvg(MainPicture picture)
{
    // The view box matches the width and height, so coordinates in the bodies count pixels of a
    // 32-pixel picture and scale evenly at other sizes.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">)" + body(picture) +
           "</svg>";
}

QIcon mainPicture(MainPicture picture)
{
    QSvgRenderer renderer(mainPictureSvg(picture));
    QIcon icon;
    // One pixmap per common icon size lets QIcon pick the nearest size instead of scaling a single
    // bitmap. render() fits the view box to the whole pixmap, so at 16 pixels the drawing comes
    // out at half scale.
    for (const int side : {16, 24, 32, 48}) {
        QPixmap pixmap(side, side);
        // A new QPixmap's contents are undefined, so it is cleared to transparent before painting.
        // Without this, the area around the shapes would show leftover pixels.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        icon.addPixmap(pixmap);
    }
    return icon;
}
